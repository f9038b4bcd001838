#include "sheets/tools/FangSchnittpunkte.h"

#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "geometry/circles/ZeichnungsSchnittpunkte.h"
#include "graphics/objects/GOKreis.h"

// The crossings are the drawings' own; only the roles of the two objects and the count differ from
// the trim tools', which ask of an edge against a circle how many points they kept.

Int SchnittpunkteKreisKante(const CArbeitsBereich& bereich, const CGOKreis& kreis, const CObjKante& kante,
                            CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem)
{
    return Int(SchnittpunkteKreisLinie(bereich, kreis.GetKreis(), kante, punkte, bAufZweitem, bAufErstem));
}

Int SchnittpunkteKreisKreis(const CArbeitsBereich& bereich, const CGOKreis& erster, const CGOKreis& zweiter,
                            CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem)
{
    return Int(SchnittpunkteKreisKreis(bereich, erster.GetKreis(), zweiter.GetKreis(), punkte, bAufZweitem,
                                       bAufErstem));
}

Int SchnittpunktKanteKante(const CArbeitsBereich& bereich, const CObjKante& erste, const CObjKante& zweite,
                           CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem)
{
    return Int(SchnittpunkteKanteLinie(bereich, erste, zweite, punkte, bAufZweitem, bAufErstem));
}

Int SchnittpunkteKanteKreis(const CArbeitsBereich& bereich, const CObjKante& kante, const CGOKreis& kreis,
                            CPunkt2DFeld& punkte, BOOL bAufZweitem, BOOL bAufErstem)
{
    return Int(SchnittpunkteKreisLinie(bereich, kreis.GetKreis(), kante, punkte, bAufErstem, bAufZweitem));
}
