#pragma shader "UI/BetterOutlineOptHigh"

const int kRings = 4;
const int kSpokes = 24;

#include "better_outline.glsl"
