// Composing a certificate of the current module, and saving it as a picture fit to print. Slots 1 to 5 are
// the categories and slot 6 is the whole module. From nothing to the file:
//
//     saveCertificate(createBigCertificate(stage(), slot))
#pragma once

#include "engine/display.h"

namespace game {

inline constexpr const char* certificateFilename = "certificate.jpg";

// As large as fits in the cell, in the middle of its width. Returns the part of the cell that it covers.
engine::Rect createCertificate(engine::Group parent, int slot, engine::Rect cell);

// At full size, beside the screen.
engine::Group createBigCertificate(engine::Group parent, int slot);

// Writes a big certificate to the documents folder, and removes it from the scene. After a failure there is
// no file, so that an earlier certificate cannot pass for this one.
[[nodiscard]] bool saveCertificate(engine::Group certificate);

}  // namespace game
