// CPfannenLage: the tile course of one roof plane in the tile layer. It belongs to an
// identification of the layer's carrier body, gathers that plane's tile faces and classifies their
// edges, fixes the course plane and the direction of the rows, holds the lath and tile data in
// force (the layer's global data or its own copy), owns the division into batten rows
// (CLagenTeilung) and the lath and tile layout (CTeilungFolge), and keeps the ventilation tiles.
//
// It computes in stages, each guarded by a flag (table at the enum); a change clears the flags
// from its stage on (Invalidiere) and the next Aktualisieren redoes only the cleared stages:
// faces and edges, the division's rows, its tile grid, the layout's parts, the laths, the tiles.
//
// Lengths along the rows and across them are plan lengths; the stretch factor of a plan direction
// φ on the course plane (slope α, level lines at azimuth λ) is F(φ) = √(tan²α·sin²(φ − λ) + 1),
// the true length of a unit plan length along φ. F is the factor along the rows, F⊥ across them.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "model/carriers/PfannenLagenBasis.h"
#include "model/rooflayers/LagenTeilung.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenFlaeche.h"
#include "values/Double.h"

class CFlaeche;
class CLagenResult;
class CObArray;
class CPfannenSchicht;
class CTeilungFolge;
class CTraegerKennung;
class CLattenAbschnitt;
class CPfannenZeile;

class CPfannenLage : public CPfannenLagenBasis
{
    DECLARE_SERIAL(CPfannenLage)
public:
    // The state flags.
    enum : int
    {
        UeberstandEingegeben = 0x001, // the upper overhang was typed, not derived from the neighbour
        FlaechenGesammelt = 0x002,    // faces gathered and edges classified
        RasterPruefen = 0x004,        // the tile grid to place again and the upper overhang to check
        TeilungGebaut = 0x008,        // the division's faces and rows built for the faces and data
        RasterGesetzt = 0x010,        // the division's tile grid placed
        TeileGebaut = 0x020,          // the layout's parts built
        LattenGelegt = 0x040,
        PfannenGelegt = 0x080,
        NachbarBesucht = 0x200 // visited while a neighbour course updates itself
    };
    static constexpr WORD kVersion = 5;

    // For a read: flags 0, cut kind 2, no data, division or layout.
    CPfannenLage();
    // Bound to the identification: plane and rows fixed, flags 0x004, the layer's global data.
    explicit CPfannenLage(CTraegerKennung* pKennung);
    ~CPfannenLage() override;
    CPfannenLage(const CPfannenLage&) = delete;
    CPfannenLage& operator=(const CPfannenLage&) = delete;

    CPfannenLage& AlsPfannenLage() override { return *this; }

    // ---- what it is
    int GetFlags() const { return m_nFlags; }
    CTraegerKennung* GetKennung() const { return m_pKennung; }
    PFDataLage* GetDaten() const { return m_pDaten; }
    const CEbene& GetEbene() const { return m_Ebene; }
    int GetSchnittArt() const { return m_nSchnittArt; }
    double GetTraufWinkel() const { return m_dTraufWinkel; }
    const CPunkt& GetZeilenRichtung() const { return m_ZeilenRichtung; }
    // Plane normal × row direction.
    CPunkt GetQuerRichtung() const;
    const CRefObjectArray<CPfannenFlaeche>& GetFlaechen() const { return m_Flaechen; }
    CPfannenKante* GetFirstKante() const { return m_pFirstKante; }
    CPfannenKante* GetTraufKante() const { return m_pTraufKante; }
    CPfannenKante* GetOrtgangKante() const { return m_pOrtgangKante; }
    CPfannenKante* GetAnschlussKante() const { return m_pAnschlussKante; }
    const CRefObjectArray<CObjPunkt>& GetLueftungsziegel() const { return m_Lueftungsziegel; }
    const Double& GetUeberstandOben() const { return m_UeberstandOben; }
    CLagenTeilung* GetTeilung() const { return m_pTeilung; }
    CTeilungFolge* GetTeilungFolge() const { return m_pFolge.get(); }
    // The layout's totals; null without layout.
    CLagenResult* GetErgebnis() const;
    // The tile layer that owns the identification's carrier plane; null when none.
    CPfannenSchicht* GetSchicht() const;
    // Every object of every identification of the project's carrier body with this one's identity.
    BOOL GetTraegerFlaechen(CObArray& a) const;

    // ---- the data in force (0.0 or FALSE without)
    double GetUeberstandUnten() const;
    double GetTeilungsabstand() const;
    double GetTeilungsabstandMin() const;
    double GetPfannenBreite() const;
    double GetRandBreiteRechts() const;
    double GetRandBreiteLinks() const;
    BOOL HatHalbePfannen() const;
    BOOL HatTeilungsart() const;
    // The layer's global data.
    double GetAnpassungsmass() const;
    double GetKeilbohlenStaerkeUnten() const;
    double GetLattenStaerke() const;
    double GetLattenBreite() const;

    // ---- stretch factors
    double GetStreckfaktor(double dWinkel) const;
    double GetLaengenfaktorLatten() const;
    double GetLaengenfaktorQuer() const;

    // ---- computation
    // Brings the course up to date (the laths and tiles only with bVollstaendig); whether anything
    // was recomputed.
    BOOL Aktualisieren(BOOL bVollstaendig);
    // Level 0 faces and everything after, 1 the division on, 2 the rows on, 3 the tiles alone,
    // 4 the parts on; whether the flags changed (the layer is told).
    BOOL Invalidiere(int nStufe) override;
    // The edited data: the layer's global data taken as they are, others copied when they differ;
    // whether anything changed.
    BOOL UebernimmDaten(PFDataLage* pDaten);
    // Back to the layer's global data and a full recomputation.
    void ZurueckAufGlobal();
    // The lower overhang as a plan length across the rows.
    double GetUeberstandUntenGrund() const;
    // The upper overhang that should be in force.
    double BerechneUeberstandOben();

    // ---- queries
    BOOL HatPfannenZeilen() const;
    BOOL HatLueftungsziegel() const { return m_Lueftungsziegel.GetSize() > 0; }
    int GetZeilenAnzahl() const;
    BOOL HatTeilungsflag() const;
    CPunkt GetZeilenPunkt(int n) const;
    double GetAbstandUnten(const CPunkt& p) const;
    double GetAbstandOben(const CPunkt& p) const;
    BOOL GetPfannenFlaechen(CRefObjectArray<CPfannenFlaeche>& a) const;
    CLattenAbschnitt* FindeLatte(const CPunkt& p, double* pAbstand, int* pZeile) const;
    CPfannenZeile* FindePfannenZeile(const CPunkt& p) const;
    // TRUE when a ventilation tile is there already (nothing added); else it is added.
    BOOL SetzeLueftungsziegel(const CPunkt& p);

    // ---- edit steps
    BOOL SetzeAusrichtungsKante(CPfannenKante* k);
    BOOL UebertrageRandpfannen(CPfannenKante* k);
    // Whether the user may pick the edge of the course to move it: a verge once the course has
    // tile rows; an eaves-side or ridge-side edge once it is divided, when it is no alignment edge
    // or it is a true border that may be moved (CPfannenKante::IstVerstellbar).
    BOOL IstKantenKandidat(const CPfannenKante& k) const;
    BOOL GetVerschiebeSchritte(CPfannenKante* k, double& d1, double& d2) const;
    BOOL VerschiebeKante(CPfannenKante* k, const double& d);
    // The dialog data of the command "division plane entry"; whether the course has data.
    BOOL BereiteDialogVor(PFDataLage& daten);

    // ---- neighbour courses
    CPfannenLage* GetNaechsteLage(BOOL bVollstaendig);
    // The course beyond the adjoining edge, brought up to date once.
    CPfannenLage* GetNachbarLage(BOOL bVollstaendig);
    BOOL HatGleicheBreiteWieNachbar();
    void NachbarGeaendert(CPfannenLage* pNachbar);

    // Version 5; versions 1 to 4 read a tail of its list and derive the rest.
    void Serialize(CArchive& ar) override;

private:
    // Sets the flags, telling the layer when they changed; whether they did.
    BOOL SetzeFlags(int nFlags);
    BOOL SammleFlaechen(CPfannenSchicht* pSchicht);
    void BestimmeEbene();
    BOOL NeueFlaechen(const CRefObjectArray<CPfannenFlaeche>& alt);
    void KlassifiziereKanten();
    // The marked edges become the references of their kinds.
    void UebernimmMarkierteKanten();
    BOOL BerechneTeilung();
    BOOL BerechneLagen(BOOL bVollstaendig);
    void LoescheReferenzen();
    const PFDataLage* GetGlobaleDaten() const;

    int m_nFlags = 0;
    CPtr<CTraegerKennung> m_pKennung;
    CRefPointer<PFDataLage> m_pDaten;
    CEbene m_Ebene;
    int m_nSchnittArt = 2;
    double m_dTraufWinkel = 0.0;
    CRefObjectArray<CPfannenFlaeche> m_Flaechen;
    // The reference edges, on the faces' edges.
    CPtr<CPfannenKante> m_pFirstKante;
    CPtr<CPfannenKante> m_pTraufKante;
    CPtr<CPfannenKante> m_pOrtgangKante;
    CPtr<CPfannenKante> m_pAnschlussKante;
    CRefObjectArray<CObjPunkt> m_Lueftungsziegel;
    Double m_UeberstandOben;
    CPunkt m_ZeilenRichtung{1.0, 0.0, 0.0};
    CRefPointer<CLagenTeilung> m_pTeilung;
    std::unique_ptr<CTeilungFolge> m_pFolge;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenLage)

// The plane the covering lies in over the face: the tile layer's, else the face's own.
const CEbene* GetDeckungsEbene(CFlaeche* pFlaeche);
