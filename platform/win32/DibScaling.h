// Copying a part of one DIB onto a box of another of a different size, smoothly.
#pragma once

#include "win32/Dib.h"

// Scales part of from onto box of to by bilinear filtering, as a picture laid out in view pixels
// is shown on a scaled screen's device pixels; only the pixels inside limit and the DIB change.
// Each pixel of box takes the colour at its centre's place in part, weighted from the four
// source pixels around it, and the part's edge pixels stand for what lies beyond it.
void AfxScaleDib(const AfxDib& from, AfxDibBox part, AfxDib& to, AfxDibBox box, AfxDibBox limit);
