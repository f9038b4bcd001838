// CEinzelDach: the roof over one ground plan, a roof intersection that belongs to the project's
// roof object and keeps the body it computed last; CGaupenDach: the roof over one dormer. The roofs
// of one kind form a doubly linked sequence in the roof object, the newest first.
#pragma once

#include "model/roof/Ausmittlung.h"
#include "model/roof/DachPartPtr.h"

class CDach;
class CSchichtQuelle;

class CEinzelDach : public CAusmittlung
{
    DECLARE_SERIAL(CEinzelDach)
public:
    // An empty roof, as the store makes it for loading.
    CEinzelDach() = default;
    // A roof on the roof object's point set, in front of pNaechstes.
    CEinzelDach(CDach& dach, CKennungsObject* pBesitzer, CEinzelDach* pNaechstes);
    // Reports its removal to the roof object, closes the gap in its sequence and releases its
    // body, telling the editors.
    ~CEinzelDach() override;

    // Takes a new owner only when it differs, is of the same kind and has no roof yet; then the
    // driver's reset.
    int Reset(CKennungsObject* pBesitzer) override;
    // The driver's reset of the computed states; the body and the failure flag go and the roof
    // object hears of it.
    void ResetProfile() override;
    // Intersects the roof (jointly or on its own) and builds its body when one is wanted: always,
    // or with bNurFuerEditoren only while an editor is attached. 1 when the body changed: a new
    // one, or the old one gone after a failure. A roof that stopped is not computed again, nor its
    // stop shown again, until its profiles or the way it is intersected change.
    int Berechnen(int bVerbund, int bNurFuerEditoren);
    // The roof's planes raised by the layers, solved by an intersection of its own (jointly or
    // not; its errors shown with the layers' option) into the target; the roof's own profiles,
    // body and failure flag stay. 1 when that solve recorded no error. ProfilUebertragung.cpp.
    int BerechneInKoerper(const CSchichtQuelle& schichten, int bVerbund, CDachKoerper& ziel);
    // Hands the roof's solved planes, raised by the layers, on to another intersection as its
    // profiles; 0 when an add was refused. The roof's own state is not changed.
    virtual int ProfileUebertragen(const CSchichtQuelle& schichten, CAusmittlung& ziel);
    // The roof has profiles and its body is wanted.
    int BrauchtKoerper(int bNurFuerEditoren) const;
    // A new body of the roof before it is kept; a single roof's stays as intersected.
    virtual void KoerperNachbearbeiten(CDachKoerper& koerper) { (void)koerper; }
    // A body intersected from the roof's planes (raised by the layers, when given) is given the
    // face of a dormer's back; a single roof has none.
    virtual void RueckenSetzen(const CSchichtQuelle* pSchichten, CDachKoerper& koerper)
    {
        (void)pSchichten;
        (void)koerper;
    }
    // Drops the body, the failure flag and the stop.
    void KoerperVerwerfen();
    CEinzelDach* GetVorheriges() const { return m_pVorheriges; }
    CEinzelDach* GetNaechstes() const { return m_pNaechstes; }
    CDach* GetDach() const { return m_pDach; }

    // The driver's record, then version 1: the failure flag, the roof object, the body and the
    // neighbours in the sequence.
    void Serialize(CArchive& ar) override;

    CDachPartPtr m_Koerper;
    // 1 when the last computation failed or recorded an error code.
    int m_bFehler = 0;

private:
    friend class CDach;
    // The mode of Berechne (1 on its own, 2 jointly) in which the computation of the current
    // profiles stopped, the user told; 0 when it did not. Not stored: a loaded roof is computed
    // afresh.
    int m_nGestopptImModus = 0;
    // Forgets a roof object that goes first.
    CPtr<CDach> m_pDach;
    // The sequence forgets a neighbour that goes first, as those of a damaged record may.
    CPtr<CEinzelDach> m_pVorheriges;
    CPtr<CEinzelDach> m_pNaechstes;
};

class CGaupenDach : public CEinzelDach
{
    DECLARE_SERIAL(CGaupenDach)
public:
    using CEinzelDach::CEinzelDach;
    CGaupenDach() = default;

    // The single roof's record, then version 1 without data.
    void Serialize(CArchive& ar) override;
    // The dormer's front gable goes; the vertical face below it closes the front up to the gable's
    // highest point.
    void KoerperNachbearbeiten(CDachKoerper& koerper) override;
    // The dormer's planes raised by the layers and rebuilt against the main roof under it: the
    // main roof's section cut at the raised front and turned to face into the dormer, the cheeks
    // cut where the front meets the main roof. A curved dormer, or one without front or main roof
    // plane, adds nothing. GaupenProfilUebertragung.cpp.
    int ProfileUebertragen(const CSchichtQuelle& schichten, CAusmittlung& ziel) override;
    // The face of the main roof under the dormer (SetzeGaupenRuecken), in the main roof's plane
    // over the back's wall line as the dormer's own roof holds it. GaupenRuecken.cpp.
    void RueckenSetzen(const CSchichtQuelle* pSchichten, CDachKoerper& koerper) override;

private:
    // What the transfer asks of the dormer that owns the roof: whether its roof is curved, and
    // whether the layers raise its cheeks' eaves (the triangle and trapezoid kinds). FALSE when the
    // owner is no dormer. Answered with the dormers (model/openings/GaupenDach.cpp).
    BOOL IstBogenGaupe() const;
    BOOL HebtWangenTraufen() const;
};
DECLARE_RUNTIME_CLASS_OF(CEinzelDach)
DECLARE_RUNTIME_CLASS_OF(CGaupenDach)
