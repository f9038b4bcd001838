// The wall member kinds of the timber macro: bottom/head plates, studs, braces and nogs, each for the
// outer and the inner walls. Plates and studs keep a roof set and a timber-frame set and can be built
// from a wall's own plate macro or stud distribution; braces and nogs exist in the roof set only.
// A wall kind's widths go to the cross-section's thickness and its strengths to the width.
#pragma once

#include "model/timbermacro/PropertyHolzArt.h"
#include "sprache/common/ids/SettingsIds.h"

class CHolzmakroEinstellungen;
class CPfostenTeilung;
struct CPfostenKonstruktion;
class CSchwellenMakro;

class CPropertySchwellen : public CPropertyHolzArt
{
public:
    void ApplyToDimension() override;
    void TakeFromDimension(IHolzArtSeite& page) override;
    void LoadSettings(CGlobalSettings& settings, bool hrb) override;
    void SaveSettings(CGlobalSettings& settings, bool hrb) override;
    void PrepareDialog(IHolzArtSeite& page) override;
    // Fills the wall's plate macro back, in the macro's order.
    void FillSchwellenMakro(CSchwellenMakro& makro) const;

    int m_bSchwelle1 = 0;
    double m_dSchwelle1Breite = 0.0;
    double m_dSchwelle1Staerke = 0.0;
    int m_bSchwelle2 = 0;
    double m_dSchwelle2Breite = 0.0;
    double m_dSchwelle2Staerke = 0.0;
    int m_bRaehm1 = 0;
    double m_dRaehm1Breite = 0.0;
    double m_dRaehm1Staerke = 0.0;
    int m_bRaehm2 = 0;
    double m_dRaehm2Breite = 0.0;
    double m_dRaehm2Staerke = 0.0;
    double m_dSchraegRaehm1Staerke = 0.0;
    double m_dSchraegRaehm2Staerke = 0.0;
    int m_bSchraegRaehm1 = 0;
    int m_bSchraegRaehm2 = 0;
    // Studs mortised into the oblique head plate.
    int m_bVerzapft = 0;

protected:
    CPropertySchwellen(int nCaption, bool bInnen);
    CPropertySchwellen(int nCaption, bool bInnen, const CSchwellenMakro& makro);

    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool hrb) const override;
    double& QuerschnittBreite() override { return m_dSchwelle1Staerke; }
    double& QuerschnittDicke() override { return m_dSchwelle1Breite; }

private:
    bool m_bInnen;
};

class CPropertySchwellenAussen : public CPropertySchwellen
{
public:
    CPropertySchwellenAussen();
    explicit CPropertySchwellenAussen(const CSchwellenMakro& makro);
};

class CPropertySchwellenInnen : public CPropertySchwellen
{
public:
    CPropertySchwellenInnen();
    explicit CPropertySchwellenInnen(const CSchwellenMakro& makro);
};

// A wall kind of one cross-section: its width goes to the thickness, its strength to the width.
class CPropertyWandStab : public CPropertyHolzArt
{
public:
    double m_dBreite = 0.0;
    double m_dStaerke = 0.0;

protected:
    CPropertyWandStab(int nCaption, bool bInnen) : CPropertyHolzArt(nCaption), m_bInnen(bInnen) {}
    double& QuerschnittBreite() override { return m_dStaerke; }
    double& QuerschnittDicke() override { return m_dBreite; }

    bool m_bInnen;
};

class CPropertyPfosten : public CPropertyWandStab
{
public:
    void LoadSettings(CGlobalSettings& settings, bool hrb) override;
    void SaveSettings(CGlobalSettings& settings, bool hrb) override;
    void ValuesToDialog(IHolzArtSeite& page) override;
    void DialogToValues(IHolzArtSeite& page) override;
    void PrepareDialog(IHolzArtSeite& page) override;

    // The division radio of timber-frame mode for a stored division code, and back.
    static int RadioAusCode(int nCode);
    static int CodeAusRadio(int nRadio);
    // The division radio for a stud distribution's division kind.
    static int RadioAusTeilungsArt(int nArt);
    // The stud settings for a wall's stud division: the radio plus one is the division's type, the
    // last radio the type 0.
    void FillPfostenKonstruktion(CPfostenKonstruktion& vorgabe) const;

    int m_bEckpfostenLinks = 0;
    int m_bEckpfostenRechts = 0;
    // A settings flag without a control on the page.
    int m_bZusatz = 0;
    // m_dBreite, m_dStaerke of the base follow here.
    double m_dAbstand = 0.0;
    // The division radio; the stored code in roof mode, mapped in timber-frame mode.
    int m_nTeilungsArt = 0;
    int m_nAnschluss = 0;
    int m_nStart = 0;
    double m_dErsterAbstand = 0.0;

protected:
    CPropertyPfosten(int nCaption, bool bInnen);
    CPropertyPfosten(int nCaption, bool bInnen, const CPfostenTeilung& teilung);

    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool hrb) const override;
    bool ZeigtAnschluss(bool) const override { return true; }
};

class CPropertyPfostenAussen : public CPropertyPfosten
{
public:
    CPropertyPfostenAussen();
    explicit CPropertyPfostenAussen(const CPfostenTeilung& teilung);
};

class CPropertyPfostenInnen : public CPropertyPfosten
{
public:
    CPropertyPfostenInnen();
    // A zero strength or spacing of the distribution is replaced by the timber-frame inner studs' own.
    CPropertyPfostenInnen(const CPfostenTeilung& teilung, const CHolzmakroEinstellungen& settings);
};

class CPropertyStreben : public CPropertyWandStab
{
protected:
    CPropertyStreben(int nCaption, bool bInnen) : CPropertyWandStab(nCaption, bInnen) {}
    bool GibtEsIm(bool hrb) const override { return !hrb; }
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool hrb) const override;
};

class CPropertyStrebenAussen : public CPropertyStreben
{
public:
    CPropertyStrebenAussen() : CPropertyStreben(IDS_HM_PAGE_EXTERIOR_BRACES, false) {}
};

class CPropertyStrebenInnen : public CPropertyStreben
{
public:
    CPropertyStrebenInnen() : CPropertyStreben(IDS_HM_PAGE_INTERIOR_BRACES, true) {}
};

class CPropertyRiegel : public CPropertyWandStab
{
public:
    double m_dHoeheLinks = 0.0;
    double m_dHoeheRechts = 0.0;
    int m_nAnschluss = 0;

protected:
    CPropertyRiegel(int nCaption, bool bInnen) : CPropertyWandStab(nCaption, bInnen) {}
    bool GibtEsIm(bool hrb) const override { return !hrb; }
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool hrb) const override;
    bool ZeigtAnschluss(bool) const override { return true; }
};

class CPropertyRiegelAussen : public CPropertyRiegel
{
public:
    CPropertyRiegelAussen() : CPropertyRiegel(IDS_HM_PAGE_EXTERIOR_NOGS, false) {}
};

class CPropertyRiegelInnen : public CPropertyRiegel
{
public:
    CPropertyRiegelInnen() : CPropertyRiegel(IDS_HM_PAGE_INTERIOR_NOGS, true) {}
};
