// CPfannenKante: an edge of a tile face. It knows the carrier edge it comes from and its role for
// the covering (eaves side, ridge side, left or right verge, or none), and carries the user's
// switches for that edge, which survive a rebuild of the faces. Tile faces lie in plan: an edge is
// never made on a point above or below z = 0, it takes a copy of the point at 0 instead.
#pragma once

#include "geometry/ObjKante.h"

class CTraegerKante;

class CPfannenKante : public CObjKante
{
    DECLARE_SERIAL(CPfannenKante)
public:
    // The kind in bits 0-2 of the flag word.
    enum Art : DWORD
    {
        kKeine = 0,
        kTraufseite = 1,
        kFirstseite = 2,
        kOrtgangLinks = 3,  // falls along its direction
        kOrtgangRechts = 4, // rises along its direction
        ArtMaske = 0x07
    };
    // The switches and marks above the kind.
    enum : DWORD
    {
        AusrichtungsKante = 0x08, // the course's chosen alignment edge
        NichtAusrichten = 0x10,   // an eaves-side or ridge-side edge left unaligned
        Randpfannen = 0x20,       // edge pantiles along this verge
        GaupenAnschluss = 0x40,   // a ridge-side edge where a dormer roof meets the main roof
        Rand = 0x80               // a true border of the covering
    };
    CPfannenKante() = default;
    // Flags and carrier edge of the other; the edge on new point objects (CObjKante's copy).
    explicit CPfannenKante(const CPfannenKante& andere);
    // The set's edge factory: an edge of kind nTyp from a to b on points at z = 0 (points at another
    // height are replaced by copies at 0); a point edge when both are one point. A missing point
    // leaves the edge empty and records the geometry error of an invalid construction (257).
    CPfannenKante(const CPunktRef& a, const CPunktRef& b, int nTyp);
    ~CPfannenKante() override;
    CPfannenKante& operator=(const CPfannenKante&) = delete;

    DWORD GetFlags() const { return m_dwFlags; }
    int GetTyp() const { return static_cast<int>(m_dwFlags & ArtMaske); }
    CTraegerKante* GetTraegerKante() const;
    // Takes the other's flag word and carrier edge.
    void UebernimmDaten(const CPfannenKante& andere);

    // ---- Switches: FALSE when refused for this kind, the flag word unchanged ----
    // Refused for kind 0.
    BOOL SetAusrichtungsKante(BOOL bSetzen);
    // Leaving an edge unaligned is refused for kinds other than the eaves and ridge sides.
    BOOL SetAusrichten(BOOL bAusrichten);
    // Refused for kinds other than the verges.
    BOOL SetRandpfannen(BOOL bSetzen);
    // The three with the same rules (edge pantiles, alignment, the alignment mark), refusals
    // passed over.
    void SetSchalter(BOOL bAusrichtungsKante, BOOL bAusrichten, BOOL bRandpfannen);

    // -1 for the left verge, +1 for the right one, 0 for every other kind.
    int GetOrtgangSeite() const;
    // An eaves-side or ridge-side edge that is aligned.
    BOOL IstAusrichtbar() const;
    // A true border, except a ridge-side alignment edge while the division kind is off.
    BOOL IstVerstellbar(BOOL bTeilungsart) const;

    // The edge's kind from the edges lying on it: a carrier edge on the outline of its carrier face
    // gives it its role; another tile edge hands its data on. Whether the list could be read.
    BOOL Klassifiziere(CRefObjectArray<CObjKante>& kanten);

    // ---- Kernel hooks ----
    // Equal as a kernel edge and as a tile edge with the same flag word.
    BOOL IsEqual(const CRefObject* pAndere) const override;
    // Source lists holding a carrier edge classify the edge; a merged run hands on the data of its
    // first tile edge.
    void UebernimmAttribute(CRefObjectArray<CObjKante>& kanten) override;
    // Another tile edge parallel to this one, running the same way, takes this edge's data.
    void GibAttributeWeiter(CObjKante* pAndere) override;
    // Every piece takes this edge's data.
    BOOL Teile(int n, CSchnittpunkt* pErster, const CPunkt& P, const CPunkt& Y,
               CRefPointer<CObjKante>& rest) override;
    CObjKante* CreateKopie() const override;

    // The model edge, version word 1, the flag word, the carrier edge.
    void Serialize(CArchive& ar) override;

private:
    // The role a carrier edge gives this edge (kinds 3, 6, 7, 8, 9 as in the carrier edge).
    void SetzeAusTraegerKante(CTraegerKante& traeger);

    DWORD m_dwFlags = 0;
    CRefPointer<CTraegerKante> m_pTraegerKante;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenKante)
