// The names a screen reader gives the window's displays: the previews and the two scores.
#pragma once

class QLabel;

namespace marble {

class PictureControl;

// "Следующий шар 1: красный шар" for Image3(0) showing sprite 1.
void namePreview(PictureControl& preview, int slot, int sprite);
// The score label's tooltip and its number, e.g. "Текущие очки: 15".
void nameScore(QLabel& label);

}  // namespace marble
