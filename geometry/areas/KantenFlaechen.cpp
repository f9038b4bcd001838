// The areas on either side of a model edge, found through the owners of its two curves.
#include "geometry/ObjKante.h"
#include "geometry/areas/Flaeche.h"

namespace
{
// An owner that is not a curve yields no area.
CFlaeche* FlaecheVon(const CRefObject* pKurve)
{
    const auto* k = KindCast<const CKurve>(pKurve);
    return k ? k->GetFlaeche() : nullptr;
}
} // namespace

BOOL CObjKante::SetFlaecheVorwaerts(CFlaeche* f, BOOL bLose)
{
    // Without a face or its outer curve the edge keeps the owner it had.
    CKurve* pAussen = f ? f->GetAussenKurve() : nullptr;
    if (pAussen == nullptr)
        return FALSE;
    SetKurveVorwaerts(pAussen, bLose);
    return TRUE;
}

CFlaeche* CObjKante::GetFlaecheVorwaerts(BOOL bErzwingen) const
{
    if (IsVorwaertsLose() && !bErzwingen)
        return nullptr;
    return FlaecheVon(GetKurveVorwaerts());
}

CFlaeche* CObjKante::GetFlaecheRueckwaerts(BOOL bErzwingen) const
{
    if (IsRueckwaertsLose() && !bErzwingen)
        return nullptr;
    return FlaecheVon(GetKurveRueckwaerts());
}

// Finding f's own side ignores the loose marks; only the face opposite is withheld when its side
// is loose and bErzwingen is not set.
CFlaeche* CObjKante::GetNachbarFlaeche(const CFlaeche* f, BOOL bErzwingen) const
{
    if (f == nullptr)
        return nullptr;
    if (FlaecheVon(GetKurveVorwaerts()) == f)
        return GetFlaecheRueckwaerts(bErzwingen);
    if (FlaecheVon(GetKurveRueckwaerts()) == f)
        return GetFlaecheVorwaerts(bErzwingen);
    return nullptr;
}

BOOL CObjKante::IsFlaechenKnick() const
{
    const CFlaeche* pVor = GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pRueck = GetFlaecheRueckwaerts(TRUE);
    if (pVor == nullptr || pRueck == nullptr)
        return FALSE;
    // For unit vectors this is the signed sine of the angle between the normals, so the bend must
    // exceed about 5.7° in one sense: direction (1, 0, 0) with normals (0, 0, 1) and (0, 1, 0)
    // gives -1 and counts, (0, -1, 0) gives 1 and does not.
    return GetRichtung().Kreuzprodukt(*pVor->GetNormale()).Skalarprodukt(*pRueck->GetNormale()) <= -0.1;
}
