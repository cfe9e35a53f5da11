#pragma once

// The picture of a running form: its window (frame, caption bar and buttons) around the client
// area with its controls.

#include "form_file.h"

#include <QImage>

namespace figures {

QImage paintForm(FormFile& f);

}  // namespace figures
