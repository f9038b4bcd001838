/*
 * Puts the mapped directions into the columns of a matrix and lets elimination pick the
 * independent ones, which then shape the new set.
 */
#include "geometry/BildRang.h"

#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/Matrix.h"
#include "geometry/SimpleSet.h"

CMathSet* BildDerRichtungen(const CAbbildung& abbildung, const CPunkt& bildPunkt, const CPunkt* richtungen,
                            int nRichtungen)
{
    CPunkt bilder[3];
    double arbeit[3][3] = {};
    for (int j = 0; j < nRichtungen; ++j)
    {
        CPunkt r = richtungen[j];
        // Without flags r is a direction, so an affine map adds no translation.
        r.SetFlags(0);
        bilder[j] = abbildung.GetBild(r);
        // Point coordinates count from 1. Columns of absent directions stay zero.
        for (int i = 0; i < 3; ++i)
            arbeit[i][j] = bilder[j][i + 1];
    }
    double* zeilen[3] = {arbeit[0], arbeit[1], arbeit[2]};
    BOOL pivot[3];
    const int nRang = Eliminiere(zeilen, pivot, 0, 3, 3);
    // The images of the directions whose columns got a pivot span the result.
    const CPunkt* spannend[3];
    int nSpannend = 0;
    for (int j = 0; j < nRichtungen; ++j)
        if (pivot[j])
            spannend[nSpannend++] = &bilder[j];
    // Flattening along z maps the directions x and z to (1, 0, 0) and zero: rank 1, a line along
    // x.
    switch (nRang)
    {
    case 0:
        return new CPunkt(bildPunkt);
    case 1:
        return new CKante(bildPunkt, spannend[0]->GetWinkelXY(), spannend[0]->GetNeigungswinkel());
    case 2:
        return new CEbene(bildPunkt, *spannend[0], *spannend[1]);
    default:
        return CSimpleSet::NeuerRaum();
    }
}
