/*
 * Builds a piece's name from the member's name, part index and list text; the storey prefix is cut
 * before the list text is added, which therefore stays whole.
 */
#include "cnc/writers/MaschinenStueck.h"

#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/members/Holz.h"

CString MaschinenStueckName(const CHolz& holz, int nTeil, int nTeile)
{
    CString name = holz.GetBezeichnung();
    if (nTeile > 1)
    {
        CString teil;
        teil.Format("/%d", nTeil);
        name += teil;
    }
    if (holz.GehoertZuGeschoss(CTraegerFlaechenDienste::Get().GetAktuellesGeschoss()) && name.GetLength() > 8)
        name = name.Mid(8);
    return name + holz.GetListenBezeichnung();
}
