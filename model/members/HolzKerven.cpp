// The notches of a member: the bodies of the members it rests on cut out of its body.
#include "model/members/Holz.h"

void CHolz::KervenBerechnung() {}
