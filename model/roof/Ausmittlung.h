// CAusmittlung: the roof intersection of one ground plan or dormer. It holds the ring of plane
// profiles (one per house side, headed by the first added), the shared point set of the roof graph,
// the owner identity and the error state; it takes the house sides' profiles in (each add operation
// first writes its input to the dump file), steps the profiles and runs the stepping engine once,
// and hands the solved planes to the plane builder. Codes from 592 upward abort the computation
// with CAMException, lower codes are warnings.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GeoSet.h"
#include "model/roof/AMException.h"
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
    using CAMException = ::CAMException;

    // Bits of the flags word; its low byte is the computation mode.
    enum : unsigned
    {
        // The plane builder builds sloped planes only.
        ModusOffen = 1u << 0,
        // Handed to the profiles on reset.
        ModusProfile = 1u << 1,
        ModusMaske = 0xFF,
        // The profiles were reset for the current mode.
        Vorbereitet = 0x100,
        // The stepping solver has run for the current profiles.
        Berechnet = 0x200
    };
    // Bit of Berechne's mode word: report errors to the user during this run.
    static constexpr int kMelden = 0x100;
    // Error codes of the roof intersection.
    enum Fehler
    {
        // An insert started below the eaves and was raised, or its start height was adapted.
        WarnungEinsatzAngehoben = 528,
        // A profile starts above two horizontal and vertical edges: its first plane is left out.
        WarnungStufenbeginn = 529,
        // The face of a plane did not close.
        WarnungFlaecheOffen = 530,
        // Codes from here on abort the roof.
        ErsterAbbruch = CAMException::kErsterAbbruch,
        FalschesProfil = 592,
        ProfilEntartet = 593,
        // Neighbouring profiles run parallel: an inner angle of 0 or 180 degrees.
        WinkelNullOder180 = 594,
        KeineSchnittkante = 595,
        KeineEinsatzflaeche = 596,
        FehlerVerbundKlasse = 597,
        FehlerVerbund = 598,
        // The stepping engine found no next event or left nodes, or the faces built are no sound
        // roof of the plan.
        KeinEreignis = 599,
        KeineSteigendeKette = 600,
        Ausnahme = 601
    };

    // No point set and no owner (for loading); counted among the live intersections like every
    // form.
    CAusmittlung();
    // Shares the roof object's point set.
    CAusmittlung(CGeoSet* pPunkte, CKennungsObject* pBesitzer, BOOL bMelden);
    // With a point set of its own; with bRegistrieren it enters the project store, which drops it
    // again when its last outside reference goes.
    CAusmittlung(CKennungsObject* pBesitzer, BOOL bRegistrieren, BOOL bMelden);
    CAusmittlung(const CAusmittlung&) = delete;
    CAusmittlung& operator=(const CAusmittlung&) = delete;
    // Deletes the profiles; the last live intersection closes the dump file.
    ~CAusmittlung() override;

    // The number of live intersections of the process.
    static int GetAnzahlLebende();

    // The flags word: the stored mode in the low byte, then Vorbereitet and Berechnet.
    unsigned GetFlags() const { return m_nFlags; }
    unsigned GetModus() const { return m_nFlags & ModusMaske; }
    CKennungsObject* GetBesitzer() const { return m_pBesitzer; }
    CEbenenProfil* GetErstesProfil() const { return m_pKopf; }
    int GetProfilAnzahl() const;
    // The shared point set of the roof graph; throws the null-reference error without one.
    CGeoSet& GetPunktMenge() const;
    // The set's point equal to p, entered when new.
    CObjPunkt* GetPunktObjekt(const CPunkt& p) const;

    // Whether the add operations write their profiles to the roof solver's record (CAMDump) and a
    // failure closes it; on by default. A solve at a roof layer's level keeps out of the record, so
    // that the record stays the building's roof.
    void SetAufzeichnen(BOOL bAufzeichnen) { m_bAufzeichnen = bAufzeichnen; }

    const CAMException& GetFehler() const { return m_Fehler; }
    int GetFehlerCode() const { return m_Fehler.GetCode(); }
    CKennungsObject* GetFehlerObjekt() const { return m_Fehler.GetKennung(); }
    BOOL IsMelden() const { return m_Fehler.IsMelden(); }
    // Records the code and the identity it concerns (code 0 clears both), shows it when reported
    // and changed, and answers the previous code.
    int SetFehler(int nCode, CKennungsObject* pKennung);
    // Closes the dump file (when recording) and records like SetFehler; codes from ErsterAbbruch
    // upward then throw a copy of the error.
    void Abbruch(int nCode, CKennungsObject* pKennung);

    // Takes a new profile into the ring (the first becomes the head) and resets the profiles.
    void NimmProfil(CEbenenProfil* pProfil);
    // Adds a gable: the vertical plane through the base point moved out by the overhang, with the
    // normal (sin a, -cos a, 0). Performs no check.
    int AddFlaeche(const CPunkt& aufpunkt, double dGrundwinkel, double dUeberstand,
                   CKennungsObject* pKennung);
    // Adds the normal profile of a side: its lowest plane runs along the profile's ground direction
    // turned by dDeltaTraufe, moved out by the overhang when turned, else by the ledge of a
    // horizontal second section. The add operations answer 1, or 0 with the error recorded and no
    // profile added when the profile is refused or cannot be built; none runs the solver.
    int AddProfil(C3DProfil& profil, double dDeltaTraufe, double dUeberstand);
    // Adds the profile of linked sides placed on the eaves line of another side (base point and
    // azimuth) with its overhang; nFlag is handed to the profile (with it the given plane is the
    // lowest).
    int AddVerbund(C3DProfil& profil, const CPunkt& aufpunkt, double dGrundwinkel, double dUeberstand,
                   CKennungsObject* pKennung, int nFlag);
    // Adds an insert starting at dStartHoehe above the side; the profile is built at the side's
    // foot (warning 528 when that moved its base point) and keeps its own base point.
    int AddEinsatz(C3DProfil& profil, double dStartHoehe);
    // 0 when the profile can be intersected; -1 when it has fewer than two sections or its ground
    // direction is null or not horizontal; else the section that has no start point, starts lower
    // than the one before or is a horizontal last section.
    static int PruefeProfil(const C3DProfil& profil);
    // After loading: every profile takes its pending offset into its planes' states; 1 only when
    // there are profiles and every one did.
    int UebernimmHoehen();
    // Drops the profiles' solved state (ResetProfile), deletes every profile, takes a new owner when
    // given and different, clears the flags word; answers whether there were profiles.
    virtual int Reset(CKennungsObject* pBesitzer);
    // When the profiles were prepared or the mode hands them its bit 1: clears Vorbereitet and
    // Berechnet and resets every profile with that bit.
    virtual void ResetProfile();
    // Runs the solver and, with a target, builds the faces into it (open when the stored mode's bit
    // 0 is set). The low byte of nModus is the mode (0: the stored one, or 1), kMelden reports this
    // run's errors. The solver runs again only for new profiles or a change of mode bit 1 that
    // changes the graph (GraphGiltOhneMarken). 1 on success, 0 with the error recorded; faces that
    // do not make a sound roof of the plan are an error (KeinEreignis) and are not kept.
    virtual int Berechne(int nModus, CMultiPlane* pZiel);
    // The profile node holding the plane, searched round the ring; null for none.
    CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene) const;

    // Resets the profiles and prepares them: plane states, then the ring walk.
    void BereiteVor();
    // The roof graph's closed corners of the last run.
    const std::vector<CDachKnoten*>& GetGipfel() const { return m_gipfel; }

    // Calls f for every profile of the ring from the head on; f answers true to stop there.
    template <class F> CEbenenProfil* SucheProfil(F f) const;

    // Version 1: the error (identity, code, report switch), the point set, the owner, the head of
    // the ring (the profiles store the ring) and the flags word.
    void Serialize(CArchive& ar) override;

private:
    // PruefeProfil with its refusal recorded: 592 on the section at fault, 593 on pGanzes (or the
    // first section's identity) for a degenerate profile. TRUE when the profile can be taken.
    BOOL ProfilAnnehmbar(const C3DProfil& profil, CKennungsObject* pGanzes);
    // Refuses a loaded ring that is not closed through both links or holds profiles of another
    // driver.
    void PruefeRing(const CEbenenProfil* pKopf) const;
    // The faces of the solved graph built into the body (open with mode bit 0) and checked against
    // the plan of the graph's eaves; a roof that is not sound leaves the body empty and stops
    // with KeinEreignis.
    void BaueFlaechen(CMultiPlane& ziel);
    // The faces built and checked; faces that are no sound roof leave the body empty and name the
    // side whose eaves lost their face, if one did.
    bool BaueGesundeFlaechen(CMultiPlane& ziel, CKennungsObject*& pSeite);
    // The stepping engine's runs, each tried where the one before gave no roof: without splits at
    // the ridges, with them, with them and every gable giving way to a step wall of its plane
    // facing the same way (CStepEngine::GiebelWeichtStufenwand), and with them and splits at the
    // faces of sides of one sloped plane beside walls with steps (CStepEngine::TeileAnSchraegen).
    enum class ELauf
    {
        OhneTeilung,
        AnFirsten,
        GiebelWeicht,
        AnSchraegen
    };
    // After the faces of a graph were refused: the graph of each later run and its faces, true once
    // they are sound; else the graph of its own run again.
    bool BaueFlaechenInSpaeteremLauf(CMultiPlane& ziel);
    // Prepares the profiles and runs the stepping engine from the run ab on until the graph closes,
    // else stops with the code of the first run with splits at the ridges (an orthogonal plan of one
    // pitch starts with them).
    void RechneGraph(ELauf ab = ELauf::OhneTeilung);
    // Builds a profile into the ring; 0 when its construction aborted the roof.
    template <class Bau> int NimmNeuesProfil(Bau bau);
    // The ring walk: every profile stepped from the head on, the head a second time, each step
    // handed the node the one before left open.
    void SchreiteRing();
    void LoescheProfile();
    // Whether the graph of the last solve holds for the other setting of the profile marks: the
    // marks only drop the eaves offsets, so with no offset on any profile the graph is the same,
    // as long as that solve closed in its first run with nothing recorded, which a solve again
    // would report.
    bool GraphGiltOhneMarken(int nFehlerVorher) const;

    unsigned m_nFlags = 0;
    // The run whose graph is the current one, and whether a later run is left to try should its
    // faces be refused (not stored).
    ELauf m_lauf = ELauf::OhneTeilung;
    BOOL m_bSpaetererLaufOffen = FALSE;
    // Whether the current graph closed in the first run its solve tried (not stored).
    bool m_bImErstenLauf = false;
    BOOL m_bAufzeichnen = TRUE;
    CRefPointer<CGeoSet> m_pPunkte;
    CEbenenProfil* m_pKopf = nullptr;
    // Not owned (a ground plan removes its roof when it goes, which an owning roof would
    // prevent); it forgets an owner that goes without.
    CPtr<CKennungsObject> m_pBesitzer;
    CAMException m_Fehler;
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
