// The About panel (Frame1): the title picture and four lines of our own.
#pragma once

#include "shell/panel.h"

namespace marble {

Panel* makeAboutPanel(QWidget* window);

}  // namespace marble
