// The member as the drawable object it is, for the positions that draw their members. The member
// lies above the positions, so it defines this with its class (model/members/HolzGrafik.cpp).
#pragma once

class CGraphObj;
class CHolz;

CGraphObj& AlsGrafik(CHolz& holz);
// The member shows itself anew after its position changed what it shows.
void AktualisiereAnzeige(CHolz& holz);
