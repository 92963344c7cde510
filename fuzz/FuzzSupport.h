#pragma once
// What every fuzzer needs before its first input: an application object
// (fonts and image readers want one) on the offscreen platform.
#include <QImage>

namespace zep::fuzz {

void startApplication(int* argc, char*** argv);

// A white canvas of the given size, as a page or an export would be.
QImage canvas(int width, int height);

} // namespace zep::fuzz
