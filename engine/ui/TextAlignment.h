// Where each line of a label sits within the label's width.
#pragma once

namespace engine {

enum class TextAlignment {
    Left,
    Center,
    Right,
};

} // namespace engine
