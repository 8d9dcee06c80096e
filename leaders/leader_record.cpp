// Storing a text into a 20-character field, and a field's text as a caption shows it.
#include "leaders/leader_record.h"

#include <algorithm>
#include <iterator>

#include "leaders/cp1251.h"

namespace marble {

void storeText(FieldText& field, std::u32string_view text) {
    const std::size_t kept = std::min(text.size(), field.size());
    std::copy_n(text.begin(), kept, field.begin());
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(kept), field.end(), U' ');
}

std::string captionText(const FieldText& field) {
    // Only the zero characters of a never-stored field vanish; trailing blanks are part of the
    // caption, as the panel's columns rely on them.
    std::u32string shown;
    std::copy_if(field.begin(), field.end(), std::back_inserter(shown),
                 [](char32_t ch) { return ch != 0; });
    return u32ToUtf8(shown);
}

}  // namespace marble
