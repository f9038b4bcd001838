// CDachKennung: the identity of a roof face, the intersection planes (and through them the roof
// planes of the house sides) it was made from. It keeps whether one of them is the vertical first
// plane of its profile, and the largest offset of those, so that gables and walls of the roof body
// are told from the roof faces.
#pragma once

#include "values/identity/Kennung.h"

class CGaupe;

class CDachKennung : public CKennung
{
    DECLARE_SERIAL(CDachKennung)
public:
    CDachKennung() = default;
    // The identity of the objects in list order (objects other than identity objects are passed).
    explicit CDachKennung(const CObArray& objekte);

    double GetMaxVersatz() const { return m_dMaxVersatz; }
    int IstSenkrecht() const { return m_bSenkrecht; }
    // Until the list changes again.
    void SetSenkrecht(int bSenkrecht) { m_bSenkrecht = bSenkrecht != 0; }
    // Some plane of the list carries a tag.
    int HatMarkierteEbene() const;
    // The dormer whose roof plane made the face (through the first plane's definition); null for
    // a face of no dormer. Both dormer questions are answered with the dormers
    // (model/openings/DachKennungGaupe.cpp).
    CGaupe* GetGaupe() const;
    // Some plane of the list belongs to a definition whose main roof plane is the object.
    int HatBezug(const CObject* pObjekt) const;
    // Side n of the dormer (null: the identity's own dormer) exists and some plane of the list
    // belongs to it.
    int GehoertZuSeite(int n, const CGaupe* pGaupe) const;
    // The two own fields follow the list.
    void OnChanged() override;

    // The identity's record, then version 1: the largest offset and the vertical flag.
    void Serialize(CArchive& ar) override;

private:
    double m_dMaxVersatz = 0.0;
    int m_bSenkrecht = 0;
};
DECLARE_RUNTIME_CLASS_OF(CDachKennung)
