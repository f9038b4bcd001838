// CTraegerKante: the edge of a carrier plane. Besides the kernel edge it records what kind of edge
// it is for the timber on the plane (eaves, verge, ridge, kink, free edge, hole edge), the head
// pattern of the members ending at it and the number its plane's division gave it, so that a
// division recognises the edge after the plane was recomputed.
#pragma once

#include "geometry/ObjKante.h"
#include "values/Int.h"

class CGaupe;
class CKopfMuster;
class CTraegerFlaeche;

class CTraegerKante : public CObjKante
{
    DECLARE_SERIAL(CTraegerKante)
public:
    // Edge kinds; P is the plane on the edge's forward side, Q the one on its other side.
    enum Art
    {
        kFirstSteigend = 1,  // inclined between roof-like planes, normal of P × normal of Q along the edge
        kFirstFallend = 2,   // inclined, the other turning; horizontal along P's reference direction
        kNachbar = 3,        // horizontal between planes of different plan direction, against it
        kFrei = 6,           // no roof-like plane beyond it
        kOrtgang = 7,        // free and perpendicular to P's level lines
        kTraufe = 8,         // free and along P's reference direction
        kKnick = 9,          // horizontal between planes of the same plan direction
        kKontur = 10,        // the outline of a member's face or of a missing area: its head stays
        kUnbestimmt = 16,    // not determined, or a hole edge of no other kind
        kZangenRand = 17,    // the outline of a tie-beam plane
        kFremdSteigend = 19, // as 1 beside a plane that is no roof plane
        kFremdFallend = 20,  // as 2 beside a plane that is no roof plane
        kLochFrei = 22,      // 6, 7 and 8 on a hole
        kLochOrtgang = 23,
        kLochTraufe = 24
    };
    static bool IsGueltigeArt(int nArt);

    // Every constructor leaves linked plane and head pattern empty and the number unset.
    CTraegerKante();
    // On the shared end points with the kernel's kind word; the edge kind is still undetermined.
    CTraegerKante(const CPunktRef& a, const CPunktRef& b, int nTyp, int nArt = kUnbestimmt);
    // The segment a-b on new shared points, of the given edge kind.
    CTraegerKante(const CPunkt& a, const CPunkt& b, int nArt);
    // The kernel part copied; a plain model edge brings no kind, so it is undetermined.
    explicit CTraegerKante(const CObjKante& andere);
    // The kernel part copied with linked plane, kind, head pattern and number.
    explicit CTraegerKante(const CTraegerKante& andere);
    ~CTraegerKante() override;

    // A copy of its kind with kind, head pattern and number, but no linked plane.
    CObjKante* CreateKopie() const override;
    // Only carrier edges of the same kind are joined into one.
    BOOL KannVereinigen(CObjKante* pAndere) override;
    // Head pattern and kind of the first edge of the list; where that is a missing area's outline
    // (kKontur), of the first edge of the plane's outline with a determined kind, when there is one.
    void UebernimmAttribute(CRefObjectArray<CObjKante>& kanten) override;
    // The other edge takes this edge's head pattern.
    void GibAttributeWeiter(CObjKante* pAndere) override;
    // The pieces of the split keep kind, head pattern, linked plane and number.
    BOOL Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
               CRefPointer<CObjKante>& rest) override;

    int GetArt() const { return m_nArt; }
    void SetArt(int nArt) { m_nArt = nArt; }
    BOOL IsArt1() const { return m_nArt == kFirstSteigend; }
    BOOL IsArt2() const { return m_nArt == kFirstFallend; }
    BOOL IsNachbarKante() const { return m_nArt == kNachbar; }
    BOOL IsArt3oder6() const { return m_nArt == kNachbar || m_nArt == kFrei; }
    BOOL IsArt7() const { return m_nArt == kOrtgang; }
    BOOL IsArt8() const { return m_nArt == kTraufe; }
    BOOL IsArt9() const { return m_nArt == kKnick; }
    BOOL IsArt20() const { return m_nArt == kFremdFallend; }

    // Kind, head pattern and number of the other edge, as a copy keeps them; not its linked plane.
    void UebernimmMerkmale(const CTraegerKante& quelle) { UebernimmVon(quelle, false); }

    CKopfMuster* GetKopfMuster() const;
    // The edge holds the pattern from now on.
    void SetKopfMuster(CKopfMuster* pMuster);
    CTraegerFlaeche* GetVerbundeneFlaeche() const;
    const Int& GetNummer() const { return m_Nummer; }
    void SetNummer(int nNummer);

    // The carrier planes on the forward side (P) and the other side (Q), or null.
    CTraegerFlaeche* GetFlaecheP() const;
    CTraegerFlaeche* GetFlaecheQ() const;
    // The ground plan of P, else of Q; null when neither has one.
    CGaupe* GetKantenHausGrund() const;
    // Turns the edge round when only the area against it is there, so that it runs along an area.
    void Ausrichten();
    // Kind 2 beside a side plane of a curved dormer.
    BOOL IsBogenGaupenKante() const;
    // Whether timber lies on the plane as on a roof: the roof kinds, tie-beam and cleat planes, and
    // layer faces that are not vertical.
    static BOOL IsTraegerArtig(const CTraegerFlaeche* pFlaeche);
    // Determines the kind as the asking plane sees it; 0, the kind unchanged, when the edge is not
    // that plane's to classify (it is not the plane on its forward side).
    int BestimmeArt(const CTraegerFlaeche* pFrager);

    // Kernel part, version word 3, kind, linked plane, head pattern, number; reads versions 1 to 3.
    void Serialize(CArchive& ar) override;

private:
    void UebernimmVon(const CTraegerKante& quelle, bool bMitFlaeche);

    CRefPointer<CTraegerFlaeche> m_pVerbundeneFlaeche;
    int m_nArt = kUnbestimmt;
    CRefPointer<CKopfMuster> m_pKopfMuster;
    Int m_Nummer;
};
DECLARE_RUNTIME_CLASS_OF(CTraegerKante)
