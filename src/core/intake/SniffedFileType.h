#pragma once

namespace tevilo {

// What an imported file holds, as told by its first bytes. The import picks
// the text extraction by it, or refuses the file when it is `unknown`.
enum class SniffedFileType {
    text,
    pdf,
    epub,
    unknown,
};

} // namespace tevilo
