// Telling the server of a connect, and waiting for the player to follow the link in its validation mail. The
// row's code is "0" while no validation was asked for, "1" while one is awaited, and empty once it is done.
#include "game/frame/alerts.h"
#include "game/frame/screens.h"
#include "game/online/commands/columns.h"
#include "game/online/commands/commands.h"
#include "game/online/registration.h"

namespace game::commands {
namespace {

// The listener ignores the button, so every answer leads on. The screen is chosen when the alert
// closes, not when it is shown.
void emailConnectSuccessAlert() {
    showAlert("Email Connect Successful!", "Here's your New Lives & Gold. Now, let's go Play!", {"Okay"},
              [](int /*button*/) { clearAllGroups(V.reachedTitleScreen ? spinScreen : titleScreen); });
}

// Several replies may report the validation. Once the player counts as connected, a further one
// brings no second reward and no second alert.
void registerValidatedPlayer() {
    if (G.isConnected() || processFlags.restoringGame) return;
    registerWithReward();
    emailConnectSuccessAlert();
}

void L_showConnectActionRequired() {
    const auto onAnswer = [](int button) {
        // Buttons count from one, so 2 is "Change Name/Email". Any other answer changes nothing
        // here.
        constexpr int changeNameOrEmail = 2;
        if (button != changeNameOrEmail) return;
        V.G_splash.remove();
        removeAd();
        go2(1, emailRegistrationScreen);
    };
    showAlert("Connect - Action Required",
              "We see you connected, but we haven't received your validation. We just resent another "
              "validation email. Can you please check the email we sent to " +
                  G.email + " and click the validation link?",
              {"Okay", "Change Name/Email"}, onAnswer);
}

// A reply without the column gives no value, which differs from the empty text, so it goes to
// whileNotValidated and never counts as validated.
Request checkValidation(void (*whileNotValidated)(const std::optional<std::string>& code)) {
    const auto onReply = [whileNotValidated](const Reply& reply) {
        const auto code = valueOf("emailValidationCode", reply);
        code == "" ? registerValidatedPlayer() : whileNotValidated(code);
    };
    return {readPlayerRow({"emailValidationCode"}), onReply};
}

}  // namespace

Request sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail() {
    Columns columns = accountColumns();
    append(columns, lastPlayedColumns());
    columns.push_back({"dateRegistered", currentDate()});
    if (G.facebook_ID != "0") columns.push_back({"facebook_ID", literal(G.facebook_ID)});
    return {updatePlayerRow(columns)};
}

Request waitingForValidation() {
    // Asks again after each reply that shows no validation, until the code is empty.
    return checkValidation([](const auto& /*code*/) { followUp(Command::waitingForValidation, 1000); });
}

Request waitingForValidationOnceThenResendEmail() {
    return checkValidation([](const auto& code) {
        // With "0" no validation was asked for, so nothing is resent. The growing delays below put
        // the names and address first, then the update that sets the code to 1, and the alert
        // last.
        if (code == "0") return;
        followUp(Command::sendRegistrationInfoAndIfAuthTypeIsEmailWaitForValidationEmail, 100);
        followUp(Command::resendValidationEmailAfterInitialEmailsAlreadySent, 200);
        followUp(300, L_showConnectActionRequired);
    });
}

Request resendValidationEmailAfterInitialEmailsAlreadySent() {
    // Polling starts only after the code is confirmed as 1. A poll that came earlier could still
    // read an old empty code and take the player for validated.
    return {updatePlayerRow(
                {{"numberOfAdditionalValidationSends", constant(0)}, {"emailValidationCode", constant(1)}}),
            whenConfirmedSend(Command::waitingForValidation)};
}

}  // namespace game::commands
