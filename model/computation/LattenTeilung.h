// The lath divisions' base and the wall lath pattern, as far as the roof's battens and
// counter-battens need them: CLattenTeilung, a division of a layer's carrier plane whose positions
// the layer's own pass places (no rafter rules, no walls below); CWandLatten, the lath pattern the
// counter-batten pattern derives from. The timber-frame walls' laths add their wall set-up.
#pragma once

#include "core/ProgramExceptions.h"
#include "core/RefObjectArray.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzMuster.h"

class CSchicht;
class CSchichtTraegerFlaeche;
class CWand;

class CLattenTeilung : public CTeilung
{
    DECLARE_DYNAMIC(CLattenTeilung)
public:
    // Unlocked, no plane; the derived division enters the store in its own constructor.
    CLattenTeilung() = default;

    // The division's part, then version 1 with nothing after it; any other version is refused.
    void Serialize(CArchive& ar) override;

    BOOL IsSparrenTeilung() const override { return FALSE; }
    BOOL IsLattenTeilung() const override { return TRUE; }
    // Laths run over openings: the layer's opening cuts them, no trimmer replaces them.
    BOOL MitAuswechslungen() const override { return FALSE; }

    // The layer rebuilds: the division takes the house side and the layer (again), a new pattern,
    // its carrier plane from the layer's outer body and its fixed settings.
    virtual void SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht) = 0;
    // The members of the positions; a failure joins the computation's failures and the division
    // stays as it is.
    void Berechnen(CGesbeFla& set) override;
    // The house side whose roof plane carries the layer; not stored, the layer's next build links
    // it again.
    CWand* GetSeite() const { return m_pSeite; }
    // The layer whose members the division lays; null once the layer is gone.
    virtual CSchicht* GetTeilungsSchicht() const = 0;

    // The layer's outer faces over the side's roof planes: copies of the carrier body's planes of
    // the side's identity moved out to the layer's lower face, each of kind 14, sharing its plane's
    // identity and referring to it. Only the division holds them, so that the roof they refer to
    // does not keep itself through its own layers. The coupled-purlin division lies on them too.
    static CRefObjectArray<CSchichtTraegerFlaeche> BildeAussenFlaechen(CSchicht& schicht,
                                                                       const CWand* pSeite);

protected:
    // The layer as the division's kind holds it (the null-pointer text for another kind), the
    // side linked and a new pattern of the kind made for both in the store, the old one out of it.
    template <class Muster, class Schicht> Schicht& NimmSchicht(CWand* pSeite, CSchicht* pSchicht)
    {
        auto* pEigene = dynamic_cast<Schicht*>(pSchicht);
        if (!pEigene)
            ThrowNullPointer();
        m_pSeite = pSeite;
        TauscheMuster(new Muster(pSeite, pEigene, TRUE));
        return *pEigene;
    }
    // Neighbour alignment on (40086), alignment across edges off (40087), both computed.
    void SetzeLattenOptionen();

private:
    void TauscheMuster(CHolzMuster* pNeu);

    CPtr<CWand> m_pSeite;
};
DECLARE_RUNTIME_CLASS_OF(CLattenTeilung)

class CWandLatten : public CHolzMuster
{
    DECLARE_DYNAMIC(CWandLatten)
public:
    // The derived pattern enters the store in its own constructor.
    CWandLatten() = default;

    // The pattern's part, then version 1 with nothing after it; any other version is refused.
    void Serialize(CArchive& ar) override;
    // The lath's positions build their members on their contour faces.
    BOOL BautHoelzer() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CWandLatten)
