#pragma once
// The title drawn on the beam-column program's splash picture: the program's
// description shows it, and the build-time generator writes the picture file.
namespace beam_column {

inline constexpr const char* kSplashTitle = "Beam-Column Design";

}  // namespace beam_column
