#pragma once

namespace tevilo::engine {
class BinaryMessenger;
}

namespace tevilo::host {

// The native side of the file-open dialog: the platform's own dialog, one
// file, filtered by the request's extensions; it answers with the file.
void registerFileOpenDialog(engine::BinaryMessenger* messenger);

// The native side of the application-directory service: the per-user
// application support folder.
void registerApplicationDirectory(engine::BinaryMessenger* messenger);

} // namespace tevilo::host
