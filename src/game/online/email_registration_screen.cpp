// The e-mail form: five entries, asked one after the other. Each is saved as soon as it is accepted, so a
// form that was left half way shows them again at the next visit.
#include <memory>

#include "game/frame/alerts.h"
#include "game/frame/icon_bar.h"
#include "game/frame/screens.h"
#include "game/frame/soundsandmusic.h"
#include "game/frame/widgets.h"
#include "game/online/registration.h"
#include "game/rules/registration_entries.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Runs a form in which one label and one text field serve every entry in turn. The Next button and
// the Enter key share one Form, which remembers the current step, and both call L_next. That
// checks and saves the field before showStep brings up the next entry. After the confirmation,
// equal addresses complete the registration and different ones lead back to the e-mail entry. The
// FormEntry values must be consecutive, with confirmationEntry last, because the step advances by
// adding one.
struct Form {
    Group screen;
    Text label_D;
    TextField field;
    FormEntry step = firstNameEntry;
};

TextField createField(Group screen, Rect area) {
    const double frameWidth = paneStrokeWidth();
    // The yellow frame is a larger rectangle made before the field, so it lies behind. Its corner
    // radius grows by the same width as its sides.
    newRoundedRect(screen, area.grown(frameWidth, frameWidth), 0.2 * area.height + frameWidth)
        .setFill(yellow);
    return newTextField(screen, area);
}

void showStep(Form& form, FormEntry step) {
    form.step = step;
    form.label_D.setText(V.inquiryEmailList[step]);
    form.label_D.setCenterX(V.MW);

    const std::string stored = storedEntry(G, step);
    // The confirmation starts blank even if one is stored, so the address has to be typed again. A
    // stored "none" stands for no entry and is not shown.
    form.field.setText(step == confirmationEntry || stored == "none" ? "" : stored);
    form.field.takeKeyboard();
}

// False, with an alert to say why, when the entry is refused.
bool checkAndSaveField(FormEntry entry, TextField field) {
    const std::string text = tidyEntry(entry, field.text());
    // The tidied text goes back into the field before the check, so a refused entry is shown in
    // the form that was judged.
    field.setText(text);
    if (const auto refusal = refusalOf(entry, text)) {
        showNotice("Message", *refusal, "Okay");
        return false;
    }
    storedEntry(G, entry) = text;
    saveGame();
    return true;
}

void L_next(Form& form) {
    // Once connected, a further tap or Enter stops here, before anything is checked or saved.
    if (G.isConnected() || !checkAndSaveField(form.step, form.field)) return;
    playClick();

    if (form.step != confirmationEntry) {
        showStep(form, static_cast<FormEntry>(form.step + 1));
    } else if (G.email == G.emailConfirmation) {
        form.screen.remove();
        dismissKeyboard();
        doSuccessfulRegistrationAndDoWhatsNext("email");
    } else {
        // The address saved earlier is filled in again, so the player can correct it or accept it
        // with Next.
        showStep(form, emailEntry);
        showAlert("Email Confirmation",
                  "Your Email Confirmation did not Match. You'll need to enter your Email twice with exactly "
                  "the same address. So, let's try again!",
                  {"Okay"});
    }
}

void addNextButton(const std::shared_ptr<Form>& form, double top) {
    const Text label = addCenteredText(form->screen, "Next", textStyle(actionFont, V.mainFontSize), top);
    const TextButton next = addPaneBehind(label, label.width() + 2 * V.mainFontSize, 0.01 * V.H);
    onTap(next, [form, next] {
        L_next(*form);
        // Must follow L_next, which may have just completed the registration; in that case the
        // button stays disabled.
        next.pane.setEnabled(!G.isConnected());
    });
}

}  // namespace

void emailRegistrationScreen() {
    zprint('T', "emailRegistrationScreen");
    V.currentScreen = "emailRegistrationScreen";
    const Group screen = replaceScreenGroup(V.G_emailReg, V.H);

    // All of it stands in the upper half, clear of a phone's keyboard.
    const Text heading = addCenteredText(screen, "Connect via Email",
                                         textStyle(actionFont, 1.1 * V.mainFontSize, yellow), 0.12 * V.H);
    shrinkToWidth(heading, 0.9 * V.W);
    heading.setCenterX(V.MW);
    const Text label = newText(screen, "", textStyle(bodyFont, 0.9 * V.mainFontSize), {0, 0.24 * V.H});
    const TextField field = createField(screen, {0.15 * V.W, 0.315 * V.H, 0.7 * V.W, V.mainFontSize});

    const auto form = std::make_shared<Form>(Form{screen, label, field});
    addNextButton(form, field.bottom() + 0.05 * V.H);
    screen.onKey([form](const Key& key) {
        const bool isLeaving = V.currentScreen != "emailRegistrationScreen";
        // Acts on release only, so one press of Enter counts once, and ignores keys after another
        // screen has become current.
        if (key.name == "enter" && key.phase == KeyPhase::up && !isLeaving) L_next(*form);
    });
    showStep(*form, firstNameEntry);

    groupsIn({{Move::slide, screen}});
    otherScreensOut(screen);
    hideIcons();
    showCloseButton(screen);
}

}  // namespace game
