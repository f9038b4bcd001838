// CAuswechslung: an opening or trimmer in a roof or wall plane, the tie-beam trimmer
// CZangenWechsel and the joist-layer trimmer CBalkenWechsel. This is the least that the member keys
// and the divisions read of them, with the patterns of the opening's trimming members; the openings
// subsystem fills them in.
#pragma once

#include "core/RefPointer.h"
#include "model/positions/Wechsel.h"
#include "values/Int.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CBasePosition;
class Double;
class CGraphObj;
class CEbene;
class CPunkt;
class CAuswechslungsMakro;
class CPfannenLage;
class CStoerung;
class CTeilung;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerFlaeche;
class CWand;

class CAuswechslung : public CDialogTarget
{
    DECLARE_DYNAMIC(CAuswechslung)
public:
    // The four trimming patterns of width and thickness 0.
    CAuswechslung();

    // ----- The patterns of the trimming members: the trimmers at the lower and the upper end, the
    // infill timbers at the left and the right side; never null. They are not stored with the
    // opening until the openings subsystem gives it its stored form.
    CWechsel* GetWechselUnten() const { return m_pWechselUnten; }
    CWechsel* GetWechselOben() const { return m_pWechselOben; }
    CFuellHolz* GetFuellholzLinks() const { return m_pFuellholzLinks; }
    CFuellHolz* GetFuellholzRechts() const { return m_pFuellholzRechts; }
    // New patterns of the sizes (cross-section values of kind 2), widths before thicknesses:
    // trimmers of kind 1, infill timbers of kind 2.
    void SetzeHolzmasse(double dBreiteWechselUnten, double dStaerkeWechselUnten, double dBreiteWechselOben,
                        double dStaerkeWechselOben, double dBreiteFuellholzLinks,
                        double dStaerkeFuellholzLinks, double dBreiteFuellholzRechts,
                        double dStaerkeFuellholzRechts);
    // The upper trimmer and the right infill timber take the sizes of the lower trimmer and the left
    // infill timber, the ones a trimming's dialog edits.
    void UebernehmeErsteHolzmasse();

    // The carrier plane the opening lies in, or null.
    virtual CTraegerFlaeche* GetTraegerFlaeche() const { return nullptr; }
    // The opening's outline as an obstruction, or null.
    virtual CStoerung* GetStoerung() const { return nullptr; }
    // The window or door macro the opening was made from, or null.
    virtual CAuswechslungsMakro* GetMakro() const { return nullptr; }
    // Whether the opening refers to the position on either of its sides: here its side positions.
    virtual BOOL HatSeitenPosition(const CBasePosition* pPosition) const;
    // Whether the opening is trimmed at its first (bErste) or second side; then the extra rafters
    // beside it bound how far its sides may move. None here.
    virtual BOOL HatWechsel(BOOL bErste) const
    {
        (void)bErste;
        return FALSE;
    }

    // ----- What a division asks of an opening in its plane
    // The side codes: a member at both sides, at the first only, at the second only.
    static constexpr int kBeideSeiten = 1;
    static constexpr int kErsteSeite = 2;
    static constexpr int kZweiteSeite = 3;
    // The placement code that inserts the side studs with a division point.
    static constexpr int kMitTeilungsPunkt = 1;
    // Whether the opening lies in the carrier plane: here when it is the opening's own plane.
    virtual BOOL LiegtInTraegerFlaeche(const CTraegerFlaeche* pFlaeche) const;
    // Appends the outline points the division encloses the opening by: here its obstruction's
    // contour.
    virtual void GetUmrissPunkte(const CTeilung& teilung, std::vector<CPunkt>& punkte) const;
    // The trimmer corners: the enclosing rectangle's first (bErste) or second corner adjusted for
    // the division; here it stays.
    virtual void PasseWechselEckeAn(const CTeilung& teilung, BOOL bErste, CPunkt& ecke) const
    {
        (void)teilung, (void)bErste, (void)ecke;
    }
    virtual int GetSeitenCode() const { return kBeideSeiten; }
    // Whether the opening wants a member at its first (bErste) or second side.
    BOOL WillSeitenHolz(BOOL bErste) const;
    // The width and height of the member at a side, taken from the opening where its switch for
    // that side is on; here they stay.
    virtual void PasseSeitenMassAn(BOOL bErste, double& dBreite, double& dHoehe) const
    {
        (void)bErste, (void)dBreite, (void)dHoehe;
    }
    virtual int GetPlatzierungsCode() const { return 0; }
    // The division positions (CTeilungsPosition) at its first and second side; not owned,
    // forgotten when they go.
    CTeilungsPosition* GetSeitenPosition(BOOL bErste) const;
    void SetSeitenPosition(BOOL bErste, CBasePosition* pPosition);

    // ----- What the building computation's cut-out of an opening asks of it
    // The outline the opening cuts out of the plane for the division on the set, and the two points
    // of its sides: for the layers (laths and log planks) and for the members. FALSE, the outline
    // left null, when it cuts none; none until the openings subsystem builds them.
    virtual BOOL BerechneSchichtUmriss(CRefPointer<CTraegerFlaeche>& umriss, CPunkt& a, CPunkt& b,
                                       const CTeilung& teilung, const CTraegerArray& set) const
    {
        (void)umriss, (void)a, (void)b, (void)teilung, (void)set;
        return FALSE;
    }
    virtual BOOL BerechneHolzUmriss(CRefPointer<CTraegerFlaeche>& umriss, CPunkt& a, CPunkt& b,
                                    const CTeilung& teilung, const CTraegerArray& set) const
    {
        (void)umriss, (void)a, (void)b, (void)teilung, (void)set;
        return FALSE;
    }
    // After its cut-out: the opening finishes its members with the division, the copies of the
    // cut-out planes, a copy of the set and the two points; nothing here.
    virtual void SchliesseAusschnittAb(CTeilung& teilung, CTraegerArray& kopien, CTraegerArray& set,
                                       const CPunkt& a, const CPunkt& b)
    {
        (void)teilung, (void)kopien, (void)set, (void)a, (void)b;
    }

    // A side stud of a wall opening: whether it is there, its width and thickness, and its offset
    // from the opening's side.
    struct SeitenStiel
    {
        BOOL bVorhanden = FALSE;
        double dBreite = 0.0;
        double dStaerke = 0.0;
        double dVersatz = 0.0;
    };
    // The left (bRechts false) or right side stud; none until the wall openings are built.
    virtual SeitenStiel GetSeitenStiel(bool bRechts) const
    {
        (void)bRechts;
        return {};
    }

    // What the architecture drawings ask of an opening: its kind, the wall it lies in (null for
    // none), its plan angle and its four corners in the plan (FALSE when it has no outline there).
    virtual BOOL IsKamin() const { return FALSE; }
    virtual BOOL IsTuer() const { return FALSE; }
    virtual BOOL IsWandFenster() const { return FALSE; }
    virtual CWand* GetWand() const { return nullptr; }
    // The offset of a window or door in a wall from the wall's reference plane; null for an
    // opening that has none (until the wall openings are built, every opening).
    virtual Double* GetWandVersatz() { return nullptr; }
    virtual double GetGrundrissWinkel() const { return 0.0; }
    virtual BOOL GetGrundrissEcken(CPunkt (&ecken)[4]) const
    {
        (void)ecken;
        return FALSE;
    }

    // What the opening's display dialog edits: its name and the 3D display of its parts.
    // The parts, each a graphic object with OpenGL data of its own: the frame, the pane of a window
    // or the leaf of a door, and the reveal.
    enum class Teil
    {
        kRahmen,
        kScheibeOderFluegel,
        kLeibung
    };
    // Builds the bodies of the parts, making the missing parts; the bodies themselves are not kept.
    virtual void BaueTeile() {}
    // The part, null when the opening has none.
    virtual CGraphObj* GetTeil(Teil teil) const
    {
        (void)teil;
        return nullptr;
    }
    // A window of any kind (not a door, chimney or plain trimmer).
    virtual BOOL IstFenster() const { return FALSE; }
    // Whether the dialog offers the reveal; only some wall windows show it.
    virtual BOOL ZeigtLeibung() const { return FALSE; }

    // What the building computation asks of an opening; the openings subsystem fills it in.
    // A window in a roof plane.
    virtual BOOL IstDachFenster() const { return FALSE; }
    // Whether the opening is bound to its carrier plane, and then only that plane's sets take it.
    virtual BOOL IstAnTraegerFlaecheGebunden() const { return FALSE; }
    // Re-binds the opening after the planes it rests on changed; the computation's flag word.
    virtual void Aktualisieren(DWORD dwFlags) { (void)dwFlags; }
    // The trimming of the division around a roof window or chimney.
    virtual void BerechneWechsel() {}
    // The area the opening takes out of the division's plane; FALSE when it takes none.
    virtual BOOL GetFehlFlaeche(const CTeilung& teilung, CRefPointer<CTraegerFlaeche>& flaeche) const
    {
        (void)teilung, (void)flaeche;
        return FALSE;
    }

    // ----- What the layers of the roof build-up ask of a roof window or chimney
    // The opening's two edge-cut values and a roof window's two edge values, as lengths (the first
    // or, with bZweiter, the second); none until the openings subsystem builds them.
    virtual double GetRandSchnitt(bool bZweiter) const
    {
        (void)bZweiter;
        return 0.0;
    }
    virtual double GetRandWert(bool bZweiter) const
    {
        (void)bZweiter;
        return 0.0;
    }
    // Aligns a roof window to a layer's plane and its tile course (null for none): the window
    // recomputes itself against them, informs the building computation and reports itself changed
    // to the layered roofs. Nothing here.
    virtual void Ausrichten(const CEbene& ebene, CPfannenLage* pLage) { (void)ebene, (void)pLage; }

    // The name the user gave; a door without one answers "Door".
    CString GetName() const;
    void SetName(const CString& strName) { m_strName = strName; }

protected:
    // The kinds of the four trimming patterns.
    void SetzeHolzArten(short nWechsel, short nFuellholz);

private:
    CString m_strName;
    CPtr<CBasePosition> m_pSeitenPositionen[2];
    CRefPointer<CWechsel> m_pWechselUnten;
    CRefPointer<CWechsel> m_pWechselOben;
    CRefPointer<CFuellHolz> m_pFuellholzLinks;
    CRefPointer<CFuellHolz> m_pFuellholzRechts;
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslung)

// The trimmer of a collar-tie layer, whose trimmers are of kind 5 and infill timbers of kind 4.
// Every collar-tie division holds one as the template of its trimming.
class CZangenWechsel : public CAuswechslung
{
    DECLARE_DYNAMIC(CZangenWechsel)
public:
    CZangenWechsel();
};
DECLARE_RUNTIME_CLASS_OF(CZangenWechsel)

// The trimmer of a joist layer, whose trimmers are of kind 6 and infill timbers of kind 5. Every
// joist division holds one as the template of its trimming; nothing else makes it. Its member
// index goes to the patterns of its trimming members.
class CBalkenWechsel : public CAuswechslung
{
    DECLARE_SERIAL(CBalkenWechsel)
public:
    // No carrier, not in the store; member index 0, set.
    CBalkenWechsel();
    // The opening's values; the member index stays, the joist division copies it on its own.
    CBalkenWechsel& operator=(const CBalkenWechsel& andere);

    // The opening's part, then version 2 (1 and 2 read) and the member index; version 1 counted
    // the index from 0.
    void Serialize(CArchive& ar) override;

    Int m_HolzIndex;
};
DECLARE_RUNTIME_CLASS_OF(CBalkenWechsel)
