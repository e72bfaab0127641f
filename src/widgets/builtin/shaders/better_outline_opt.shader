#pragma shader "UI/BetterOutlineOpt"

const int kRings = 2;
const int kSpokes = 12;

#include "better_outline.glsl"
