#pragma once

// The picture converter's entry points. Each turns the picture at `picturePath` (a local file
// name) into numbered frame files beside it ("logo.gif" gives "logo.000", "logo.001", ...):
// gif_proc_32 writes a sign colour code per pixel, gif_proc_rgb_32 blue, green and red bytes.
// `programPath` is not used. The result is 0, or the number of the first failure.

#ifdef __cplusplus
extern "C" {
#endif

int gif_proc_32(const char *programPath, const char *picturePath);
int gif_proc_rgb_32(const char *programPath, const char *picturePath);

#ifdef __cplusplus
}
#endif
