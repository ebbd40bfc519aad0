#pragma once
// The title drawn on the compression program's splash picture: the program's
// description shows it, and the build-time generator writes the picture file.
namespace compression {

inline constexpr const char* kSplashTitle = "Compression Member Design";

}  // namespace compression
