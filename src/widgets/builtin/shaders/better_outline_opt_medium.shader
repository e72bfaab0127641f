#pragma shader "UI/BetterOutlineOptMedium"

const int kRings = 3;
const int kSpokes = 18;

#include "better_outline.glsl"
