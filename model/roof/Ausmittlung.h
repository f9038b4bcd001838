// CAusmittlung: the roof intersection driver of one roof. It holds the ring of plane profiles (one
// per house side, headed by the first added), the shared point set of the roof graph, the owner
// identity and the error state; it prepares the profiles' corners, runs the stepping engine once
// and records what went wrong. Codes from 592 upward abort the roof with CAMException, lower codes
// are warnings.
#pragma once

#include "core/RefPointer.h"
#include "geometry/GeoSet.h"
#include "model/roof/EbenenProfil.h"

#include <vector>

class CDachKnoten;
class CEbenenKnoten;
class CEbenenProfil;
class CKennungsObject;
class CMittlungsEbene;
class CMultiPlane;

class CAusmittlung
{
public:
    // Bits of the mode word.
    enum : unsigned
    {
        // The plane builder builds sloped planes only.
        ModusOffen = 1u << 0,
        // Handed to the profiles on reset.
        ModusProfile = 1u << 1,
        Vorbereitet = 0x100,
        Berechnet = 0x200
    };
    // Error codes of the roof intersection.
    enum Fehler
    {
        // A profile starts above two horizontal and vertical edges.
        WarnungStufenbeginn = 529,
        // The face of a plane did not close.
        WarnungFlaecheOffen = 530,
        // Codes from here on abort the roof.
        ErsterAbbruch = 592,
        ZuWenigKanten = 592,
        ParallelGleich = 594,
        ParallelZurueck = 595,
        KeinEreignis = 599,
        KeineSteigendeKette = 600,
        Ausnahme = 601
    };

    // No point set and no owner.
    CAusmittlung() = default;
    // Shares the roof object's point set.
    CAusmittlung(CGeoSet* pPunkte, CKennungsObject* pBesitzer, BOOL bMelden);
    // With a point set of its own.
    CAusmittlung(CKennungsObject* pBesitzer, BOOL bMelden);
    CAusmittlung(const CAusmittlung&) = delete;
    CAusmittlung& operator=(const CAusmittlung&) = delete;
    // Deletes the profiles.
    virtual ~CAusmittlung();

    unsigned GetModus() const { return m_nModus; }
    void SetModus(unsigned nModus) { m_nModus = nModus; }
    CKennungsObject* GetBesitzer() const { return m_pBesitzer; }
    CEbenenProfil* GetErstesProfil() const { return m_pKopf; }
    int GetProfilAnzahl() const;
    // The shared point set of the roof graph; throws the null-reference error without one.
    CGeoSet& GetPunktMenge() const;
    // The set's point equal to p, entered when new.
    CObjPunkt* GetPunktObjekt(const CPunkt& p) const;

    int GetFehlerCode() const { return m_nFehlerCode; }
    CKennungsObject* GetFehlerObjekt() const { return m_pFehlerObjekt; }
    BOOL IsMelden() const { return m_bMelden; }
    // Records the code and the identity it concerns (also in the kernel's error status); codes
    // from ErsterAbbruch upward then throw CAMException.
    void SetzeFehler(int nCode, CKennungsObject* pKennung);

    // Takes a new profile into the ring; the first becomes the head.
    void NimmProfil(CEbenenProfil* pProfil);
    // Adds a gable: the vertical plane through the base point moved out by the overhang, with the
    // normal (sin a, -cos a, 0); FALSE when it could not be taken.
    int AddFlaeche(const CPunkt& basis, double dAzimut, double dUeberstand, CKennungsObject* pKennung);
    // Deletes every profile, takes the owner when given, clears the mode word; answers whether
    // there were profiles.
    int Reset(CKennungsObject* pBesitzer);
    // Drops the computed states of the profiles when the solver has computed.
    void ZustaendeLoeschen();
    // The profile node holding the plane, searched round the ring.
    CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene) const;

    // Drops the last computation and prepares the profiles: plane states, eaves nodes and the
    // corner chains above them.
    void BereiteVor();
    // Prepares the profiles and runs the stepping engine unless the graph is computed already;
    // with a target the plane builder then builds the faces into it, open when mode bit 0 is set.
    // 1 when the roof graph closed. The low byte of the mode is 1 (separate) or 2 (joint), 0 keeps
    // the last; bit 8 reports to the user.
    int Ausmitteln(int nModus, CMultiPlane* pZiel);
    // The roof graph's closed corners of the last run.
    const std::vector<CDachKnoten*>& GetGipfel() const { return m_gipfel; }

    // Calls f for every profile of the ring from the head on; f answers true to stop there.
    template <class F> CEbenenProfil* SucheProfil(F f) const;

private:
    // Creates the eaves node and corner chain of every profile with its predecessor, the eaves
    // nodes linked into the boundary ring, and makes the eaves node the profile's start node.
    void BereiteEckenVor();
    void LoescheProfile();
    // Resets every profile when the mode asks for it or they were prepared (bImmer: in any case).
    void SetzeProfileZurueck(BOOL bImmer);

    unsigned m_nModus = 0;
    int m_nArt = 0;
    CRefPointer<CGeoSet> m_pPunkte;
    CEbenenProfil* m_pKopf = nullptr;
    CKennungsObject* m_pBesitzer = nullptr;
    CKennungsObject* m_pFehlerObjekt = nullptr;
    int m_nFehlerCode = 0;
    BOOL m_bMelden = FALSE;
    std::vector<CDachKnoten*> m_gipfel;
};

template <class F> CEbenenProfil* CAusmittlung::SucheProfil(F f) const
{
    for (CEbenenProfil* pProfil = m_pKopf; pProfil;)
    {
        if (f(*pProfil))
            return pProfil;
        pProfil = pProfil->GetNaechstes(FALSE);
        if (pProfil == m_pKopf)
            break;
    }
    return nullptr;
}
