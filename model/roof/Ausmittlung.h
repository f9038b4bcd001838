// CAusmittlung: the roof intersection driver of one roof. It holds the ring of plane profiles (one
// per house side, headed by the first added), the shared point set of the roof graph, the owner
// identity and the error state; it takes the house sides' profiles in, prepares the profiles'
// corners, runs the stepping engine once and records what went wrong. Codes from 592 upward abort
// the roof with CAMException, lower codes are warnings.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GeoSet.h"
#include "model/roof/EbenenProfil.h"

#include <vector>

class C3DProfil;
class CDachKnoten;
class CEbenenKnoten;
class CEbenenProfil;
class CKennungsObject;
class CMittlungsEbene;
class CMultiPlane;

class CAusmittlung : public CDataBaseObject
{
    DECLARE_SERIAL(CAusmittlung)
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
        // An insert started below the eaves and was raised.
        WarnungEinsatzAngehoben = 528,
        // A profile starts above two horizontal and vertical edges.
        WarnungStufenbeginn = 529,
        // The face of a plane did not close.
        WarnungFlaecheOffen = 530,
        // Codes from here on abort the roof.
        ErsterAbbruch = 592,
        ZuWenigKanten = 592,
        ProfilEntartet = 593,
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
    ~CAusmittlung() override;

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
    // Records the code and the identity it concerns (also in the kernel's error status; code 0
    // clears both) and answers the previous code.
    int SetFehler(int nCode, CKennungsObject* pKennung);
    // Records like SetFehler; codes from ErsterAbbruch upward then throw CAMException.
    void Abbruch(int nCode, CKennungsObject* pKennung);

    // Takes a new profile into the ring; the first becomes the head.
    void NimmProfil(CEbenenProfil* pProfil);
    // Adds a gable: the vertical plane through the base point moved out by the overhang, with the
    // normal (sin a, -cos a, 0); FALSE when it could not be taken.
    int AddFlaeche(const CPunkt& basis, double dAzimut, double dUeberstand, CKennungsObject* pKennung);
    // Adds the normal profile of a side: its lowest plane runs along the profile's ground direction
    // turned by dDeltaTraufe, moved out by the overhang when turned, else by the ledge of a
    // horizontal second section. The add operations answer FALSE, with the error recorded and no
    // profile added, when the profile is refused or cannot be built.
    int AddProfil(C3DProfil& profil, double dDeltaTraufe, double dUeberstand);
    // Adds the profile of linked sides placed on the eaves line of another side (base point and
    // azimuth) with its overhang; nFlag is handed to the profile (with it the given plane is the
    // lowest).
    int AddVerbund(C3DProfil& profil, const CPunkt& aufpunkt, double dAzimut, double dUeberstand,
                   CKennungsObject* pKennung, int nFlag);
    // Adds an insert starting at dStartHoehe above the side; the profile is built at the side's
    // foot (warning 528 when that moved its base point) and keeps its own base point.
    int AddEinsatz(C3DProfil& profil, double dStartHoehe);
    // 0 when the profile can be intersected; -1 when it has fewer than two sections or its ground
    // direction is null or not horizontal; else the section that starts lower than the one before
    // or is a horizontal last section.
    static int PruefeProfil(const C3DProfil& profil);
    // After loading: every profile takes its pending offset into its planes' states; 1 only when
    // there are profiles and every one did.
    int UebernimmHoehen();
    // Deletes every profile, takes the owner when given, clears the mode word; answers whether
    // there were profiles.
    virtual int Reset(CKennungsObject* pBesitzer);
    // Drops the computed states of the profiles when the solver has computed.
    virtual void ResetProfile();
    // The profile node holding the plane, searched round the ring.
    CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene) const;

    // Drops the last computation and prepares the profiles: plane states, eaves nodes and the
    // corner chains above them.
    void BereiteVor();
    // Prepares the profiles and runs the stepping engine unless the graph is computed already;
    // with a target the plane builder then builds the faces into it, open when mode bit 0 is set.
    // 1 when the roof graph closed. The low byte of the mode is 1 (separate) or 2 (joint), 0 keeps
    // the last; bit 8 reports to the user.
    int Berechne(int nModus, CMultiPlane* pZiel);
    // The roof graph's closed corners of the last run.
    const std::vector<CDachKnoten*>& GetGipfel() const { return m_gipfel; }

    // Calls f for every profile of the ring from the head on; f answers true to stop there.
    template <class F> CEbenenProfil* SucheProfil(F f) const;

    // Version 1: the error (identity, code, report switch), the point set, the owner, the head of
    // the ring (the profiles store the ring) and the mode word.
    void Serialize(CArchive& ar) override;

private:
    // PruefeProfil with its refusal recorded: 592 on the section at fault, 593 on pGanzes (or the
    // first section's identity) for a degenerate profile. TRUE when the profile can be taken.
    BOOL ProfilAnnehmbar(const C3DProfil& profil, CKennungsObject* pGanzes);
    // Refuses a loaded ring that is not closed through both links or holds profiles of another
    // driver.
    void PruefeRing(const CEbenenProfil* pKopf) const;
    // Builds a profile into the ring; FALSE when its construction aborted the roof.
    template <class Bau> int NimmNeuesProfil(Bau bau);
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
    // Not owned (a ground plan removes its roof when it goes, which an owning roof would
    // prevent); it forgets an owner that goes without.
    CPtr<CKennungsObject> m_pBesitzer;
    CRefPointer<CKennungsObject> m_pFehlerObjekt;
    int m_nFehlerCode = 0;
    BOOL m_bMelden = FALSE;
    std::vector<CDachKnoten*> m_gipfel;
};

DECLARE_RUNTIME_CLASS_OF(CAusmittlung)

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
