// CDach: the project's roof. It knows every single roof (one per ground plan) and every dormer
// roof, keeps them in two sequences, holds the state and mode word and combines the roofs' bodies.
// There is at most one; it is made on demand and reached through the free functions below, which
// answer 0 or null while there is none.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/GeoSet.h"
#include "model/roof/DachZustand.h"
#include "model/roof/EinzelDach.h"

#include <functional>

class CEbenenKnoten;
class CKennungsObject;
class CMittlungsEbene;
class CMultiPlane;
class CSchichtQuelle;
class CTraegerMultiPlane;

class CDach : public CDataBaseObject
{
    DECLARE_SERIAL(CDach)
public:
    class CDachFolge
    {
    public:
        virtual ~CDachFolge() = default;

        // The body, the first roof (the roofs store their links), the count and the joint flag;
        // the body is taken without telling editors.
        void Serialize(CArchive& ar);
        // Every roof of a loaded sequence must be of the sequence's kind, belong to the roof
        // object and link back to its neighbour, and the count must match; the sequence then
        // holds its roofs.
        void PruefeGeladen(const CDach& dach, BOOL bGaupen);
        // Files older than version 3: every roof takes its profiles' pending offsets.
        void PruefeNachLaden();

        // Every roof drops its body and failure flag; so does the sequence.
        void KoerperVerwerfen();
        // Some roof with profiles wants its own body, or the sequence's body is wanted.
        int BrauchtBerechnung(int bNurFuerEditoren) const;
        // Computes every roof and, when wanted, the sequence's body: their faces side by side, or
        // jointly intersected per roof group, falling back to separate roofs when one fails.
        // Whether a body changed.
        int Berechnen(int bVerbund, int bNurFuerEditoren);
        // Every roof solved at the layers' level into a body of its own, whose faces go into
        // koerper: jointly while bVerbund is set, falling back to separate roofs (bVerbund
        // cleared) when one fails jointly. The roofs' own bodies stay. 1 when every roof solved.
        int BerechneMitOptionen(const CSchichtQuelle& schichten, int& bVerbund, CDachKoerper& koerper);
        bool Enthaelt(const CEinzelDach* pDach) const;
        // Unlinks the roof (null: none) from the sequence; 1 when that dropped the sequence's body.
        int Entfernen(CEinzelDach* pDach);
        // Deletes every roof of the sequence without their reports.
        void AllesLoeschen();

        CDachPartPtr m_Koerper;
        CEinzelDach* m_pErstes = nullptr;
        // 1 when the body was made by intersecting the roofs jointly.
        int m_bVerbund = 0;
        int m_nAnzahl = 0;
    };

    // Made for loading: no point set yet. Either constructor makes the new object the project's
    // roof object.
    CDach();
    // Made for use, on its own point set.
    explicit CDach(CGeoSet* pKanten);
    // Deletes every roof; the mode goes back to its default.
    ~CDach() override;

    // Version 4: both sequences, the point set, the body and the state word; versions 1 to 3
    // convert their state word, 1 and 2 also check the roofs' profiles.
    void Serialize(CArchive& ar) override;

    // The roof of a ground plan (kind 9) or dormer (kind 10); null for any other.
    CEinzelDach* FindeEinzelDach(const CKennungsObject* pBesitzer) const;
    // The owner's roof, made in front of its sequence when there is none; a dormer roof only while
    // some ground plan has a roof. The roof object joins the project store first.
    CEinzelDach* ErzeugeEinzelDach(CKennungsObject* pBesitzer);
    // The node of the plane in the profile that holds it: asked of the roof of the ground plan or
    // dormer whose definition owns the plane when there is one, else of every single roof and then
    // every dormer roof; null when none holds it.
    CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene) const;
    // The same, each roof asked through suche.
    CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene,
                                     const std::function<CEbenenKnoten*(const CEinzelDach&)>& suche) const;
    // Deletes the owner's roof, or with null every roof; answers whether one was removed.
    int EntferneEinzelDach(CKennungsObject* pBesitzer);
    // A roof's report that its definition was reset (bEntfernt 0) or that it goes (1).
    void EinzelDachGeaendert(CEinzelDach* pDach, int bEntfernt);
    // Deletes all roofs of both sequences, sets the default mode and clears the out-of-date bit.
    void AllesLoeschen();

    // Brings the roof body up to date (with bNurFuerEditoren only for an attached editor):
    // the sequences, their joint body and its post-processing. Non-zero when something changed.
    int Aktualisieren(int bNurFuerEditoren);
    // Eaves nestling and the cleaning options on the body, then merging of coplanar faces;
    // whether the body changed.
    int NachbearbeiteKoerper(CDachKoerper* pKoerper, int bAnschmiegen, int nBereinigung);
    // The roof of every ground plan and dormer solved again with its planes raised by the layers
    // (Optionen: jointly, cleaning, errors shown) and post-processed, its faces (with bAlle every
    // face, else the carrying ones) handed to the target; the roof object's own bodies stay. 1 when
    // faces were made and every roof solved, 0 when a roof failed or there is none.
    int BerechneDachKoerper(const CSchichtQuelle& schichten, CMultiPlane& ziel, int bAlle);
    // Several dormer roofs are intersected jointly.
    int IstGaupenVerschneidung() const;
    // Some single or dormer roof stopped on its current profiles (CEinzelDach::Berechnen).
    BOOL HatGestopptesDach() const;

    int GetModus() const { return m_Zustand.GetModus(); }
    void SetModus(int nModus);
    // Whether more than one single roof exists, as commands 34020 and 34021 ask.
    BOOL HatMehrereEinzelDaecher() const { return m_EinzelDaecher.m_nAnzahl > 1; }

    CGeoSet* GetKantenSet() const { return m_pKanten; }

    CDachFolge m_EinzelDaecher;
    CDachFolge m_GaupenDaecher;
    CDachPartPtr m_Koerper;
    CDachZustand m_Zustand;
    // The body changed since the building computation's carriers were last given it: an update for
    // an editor brings the body up to date before the computation asks for it. Not stored: the
    // stored carriers hold the stored body.
    BOOL m_bTraegerAusstehend = FALSE;

private:
    CRefPointer<CGeoSet> m_pKanten;
};

DECLARE_RUNTIME_CLASS_OF(CDach)

// The roof of a ground plan or dormer, making the roof object first; null for other owners.
CEinzelDach* GetEinzelDach(CKennungsObject* pBesitzer);
int EntferneEinzelDach(CKennungsObject* pBesitzer);
// The project's roof object; null while there is none.
CDach* GetDachObjekt();
// The roof object goes with its project.
void SchliesseDach();
// The node of the plane in the roof object's profiles; null without a roof object or a plane.
CEbenenKnoten* FindeEbenenKnoten(const CMittlungsEbene* pEbene);
int GetDachModus();
void SetDachModus(int nModus);
int IstDachVeraltet();
// The roof body brought up to date for an attached editor.
int AktualisiereDach();
// The roof body brought up to date and its carrying faces handed to the building computation's
// carriers in one update of theirs; whether a carrier changed. With layers the roof is solved at
// their level for these carriers alone (CDach::BerechneDachKoerper).
int BerechneDachTraegerFlaechen(CTraegerMultiPlane& traeger, const CSchichtQuelle* pSchichten = nullptr);
