// CSchwelle: the sill pattern of a wall, a plate lying along its carrier plane at a height: a
// dormer's bottom plate, head plate and cheek rails among them, and a purlin support's nogs. This is
// the least that the member keys, the dormer and the supports read and set of it; the timber-frame
// subsystem fills it in, with the stored form of the nog values (a support lays its nogs anew each
// time it is recomputed, so they are not stored yet).
#pragma once

#include "geometry/Punkt.h"
#include "model/positions/HolzMuster.h"
#include "model/timberframe/WandVersaetze.h"

class CSchwelle : public CHolzMuster
{
    DECLARE_SERIAL(CSchwelle)
public:
    // No kind text of its own, the height 0 and unset; with bSpeichern in the project store.
    explicit CSchwelle(BOOL bSpeichern = FALSE) : CHolzMuster(bSpeichern) {}

    // The pattern's part, a version word 1, the kind text's id and the height.
    void Serialize(CArchive& ar) override;

    // The kind-name id the sill keeps ("Bottom Plate1" and the like): its kind text when one was
    // given, else 1209, unknown timber.
    virtual UINT GetSchwellenNameID() const { return m_nArtText ? m_nArtText : 1209; }
    // The kind text the user sees ("Head Plate", …); the pattern's own while none was given.
    int GetBenutzerBezeichnungId() const override;
    void SetArtText(UINT nTextId) { m_nArtText = nTextId; }

    // The height of the plate's underside on its wall plane, as its owner places it.
    Double m_Lage;

    // ---- where a nog lies on its wall plane, in the plane's frame (along the wall from the
    // plane's reference point, across it, up from it)
    // The orientation code of a nog.
    static constexpr int kAusrichtungRiegel = 3;
    // The start and end along the wall, each fixed (state 1).
    void SetAnfangswert(double dAnfang) { m_Anfangswert = Eingegeben(dAnfang); }
    void SetEndwert(double dEnde) { m_Endwert = Eingegeben(dEnde); }
    const Double& GetAnfangswert() const { return m_Anfangswert; }
    const Double& GetEndwert() const { return m_Endwert; }
    void SetEbenenBezug(const CPunkt& bezug) { m_EbenenBezug = bezug; }
    const CPunkt& GetEbenenBezug() const { return m_EbenenBezug; }
    void SetAusrichtung(int nAusrichtung) { m_nAusrichtung = nAusrichtung; }
    int GetAusrichtung() const { return m_nAusrichtung; }
    CWandVersaetze m_WandVersaetze;

private:
    static Double Eingegeben(double d)
    {
        Double wert(d);
        wert.m_Status = CBasisWert::kEntered;
        return wert;
    }

    UINT m_nArtText = 0;
    Double m_Anfangswert;
    Double m_Endwert;
    CPunkt m_EbenenBezug;
    int m_nAusrichtung = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchwelle)
