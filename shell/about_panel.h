// Frame1, the About panel: the title picture and four lines of our own.
#pragma once

#include "shell/panel.h"

namespace marble {

Panel* makeAboutPanel(QWidget* window);

}  // namespace marble
