// The timber-frame reference line of a wall, along which its studs are distributed. Until the
// timber-frame constructions compute their own it is the wall's reference line.
#pragma once

class CPunkt;
class CWand;

void GetHRBWandLinie(CWand& wand, CPunkt& anfang, CPunkt& ende);
