#pragma once
// The title drawn on the bending program's splash picture: the program's
// description shows it, and the build-time generator writes the picture file.
namespace bending {

inline constexpr const char* kSplashTitle = "Bending Member Design";

}  // namespace bending
