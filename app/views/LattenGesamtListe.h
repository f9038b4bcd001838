// The lath total list: the totals of the project's tile layer (covered area, running metres of
// laths, the tile counts and the hip and ridge tiles) under one title line, as one paged table.
// The list is built when the sheet opens; a project without tile layer gives an empty list.
#pragma once

#include "sheets/lists/BlattListenBase.h"

class CPfannenSchicht;

class CLattenGesamtListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CLattenGesamtListe)
public:
    CLattenGesamtListe();
    // The title line, then the layer's total lines; none without a layer.
    static void BaueZeilen(CPfannenSchicht* pSchicht, CStringArray& zeilen);

protected:
    void ErzeugeListe() override;
};
