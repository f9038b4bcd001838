// CPropertyHolzArt: the defaults of one member kind of the timber macro while they are edited, and
// the way other subsystems read a kind's stored defaults. Each kind is one tab of the timber-macro
// page: it knows which of the page's shared controls it uses, moves its values between them, its
// cross-section and the settings, and keeps a roof set and, for some kinds, a timber-frame set.
// The values are public fields in their documented order: code outside the page reads them.
#pragma once

#include "core/RefPointer.h"
#include "model/crosssections/Querschnitt.h"
#include "model/settings/HolzmakroEinstellungen.h"

#include <optional>
#include <variant>
#include <vector>

class CGlobalSettings;
class IHolzArtSeite;

class CPropertyHolzArt
{
public:
    virtual ~CPropertyHolzArt() = default;

    // The language string id of the tab caption.
    int GetCaption() const { return m_nCaption; }

    // Writes the kind's width and strength into the cross-section and marks both set.
    virtual void ApplyToDimension();
    // The reverse of ApplyToDimension, then shows the values.
    virtual void TakeFromDimension(IHolzArtSeite& page);
    // The values and cross-section(s) of the roof set (hrb false) or the timber-frame set.
    virtual void LoadSettings(CGlobalSettings& settings, bool hrb);
    virtual void SaveSettings(CGlobalSettings& settings, bool hrb);
    virtual void ValuesToDialog(IHolzArtSeite& page);
    virtual void DialogToValues(IHolzArtSeite& page);
    // Labels the controls the kind uses, sets the page's flags and shows the material name.
    virtual void PrepareDialog(IHolzArtSeite& page);

    CRefPointer<Dimension> m_pQuerschnitt;
    // The levelling plate's cross-section of the bottom/head-plate kinds; empty for the others.
    CRefPointer<Dimension> m_pNivellierQuerschnitt;
    int m_bAktivieren = 0;

    using EQuerschnitt = CHolzmakroEinstellungen::EQuerschnitt;
    using EFamilie = CHolzmakroEinstellungen::EFamilie;
    using SWert = std::variant<int*, double*>;

    // Where a value sits on the page.
    enum class EOrt
    {
        Links,       // value edit L1-L4 (m_nPos = row)
        Rechts,      // value edit R1-R4
        Check,       // check box C1-C7 (m_nPos = 1-7)
        Teilung,     // division-kind radios
        Anschluss,   // connection radios
        Start,       // start-of-division radios
        StartAbstand // first-stud distance edit
    };
    enum class EFreigabe
    {
        Unberuehrt, // the kind leaves the edit's enabled state alone
        Immer,
        NachFlag // enabled when the cross-section record's first flag is set
    };
    struct SFeld
    {
        EOrt m_Ort;
        int m_nPos;
        int m_nLabel; // language string id of its label, 0 for none
        SWert m_Wert;
        EFreigabe m_Freigabe = EFreigabe::Unberuehrt;
        bool m_bLesen = true; // false: shown but never read back
    };
    // A stored value: a settings member, or value i of a member family of the mode's set.
    struct SFamilienWert
    {
        EFamilie m_Familie;
        int m_nWert;
    };
    using SSlot =
        std::variant<int CHolzmakroEinstellungen::*, double CHolzmakroEinstellungen::*, SFamilienWert>;
    struct SGespeichert
    {
        SWert m_Wert;
        SSlot m_Slot;
    };

protected:
    explicit CPropertyHolzArt(int nCaption);

    // Whether the kind exists in the mode; every operation of a kind returns at once where it does not.
    virtual bool GibtEsIm(bool hrb) const;
    // The page controls of the mode, in the order they are shown.
    virtual std::vector<SFeld> Felder(bool hrb) = 0;
    // The stored values of the mode (the activate flag included).
    virtual std::vector<SGespeichert> Gespeichert(bool hrb) = 0;
    // The settings slot of the mode's cross-section.
    virtual EQuerschnitt QuerschnittArt(bool hrb) const = 0;
    // Which values go to the cross-section's width and thickness.
    virtual double& QuerschnittBreite() = 0;
    virtual double& QuerschnittDicke() = 0;
    virtual bool ZeigtAnschluss(bool hrb) const;

    // Whether the cross-section's record allows editing its sizes.
    bool RecordFlag() const;
    void ShowMaterial(IHolzArtSeite& page) const;
    // Sets the cross-section's width and thickness and marks both set.
    static void SetzeMasse(Dimension& querschnitt, double dBreite, double dDicke);

private:
    int m_nCaption;
};

// The roof kinds and the joist kinds: the width goes to the cross-section's width, the strength to
// its thickness.
class CPropertyDachHolzArt : public CPropertyHolzArt
{
protected:
    CPropertyDachHolzArt(int nCaption, int nBreiteLabel, int nStaerkeLabel)
        : CPropertyHolzArt(nCaption), m_nBreiteLabel(nBreiteLabel), m_nStaerkeLabel(nStaerkeLabel)
    {
    }
    double& QuerschnittBreite() override { return m_dBreite; }
    double& QuerschnittDicke() override { return m_dStaerke; }
    // L1 and L2 following the record flag.
    std::vector<SFeld> Querschnittsfelder();

public:
    double m_dBreite = 0.0;
    double m_dStaerke = 0.0;

private:
    int m_nBreiteLabel;
    int m_nStaerkeLabel;
};

class CPropertySparren : public CPropertyDachHolzArt
{
public:
    CPropertySparren();
    double m_dAbstand = 0.0;

protected:
    bool GibtEsIm(bool hrb) const override { return !hrb; }
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool) const override { return EQuerschnitt::Sparren; }
};

class CPropertyPfetten : public CPropertyDachHolzArt
{
public:
    CPropertyPfetten();
    double m_dObholz = 0.0;
    double m_dHoehe = 0.0;

protected:
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool) const override { return EQuerschnitt::Pfetten; }
};

class CPropertyFirstPfetten : public CPropertyDachHolzArt
{
public:
    CPropertyFirstPfetten();
    double m_dObholz = 0.0;
    double m_dKlotzBreite = 0.0;
    double m_dKlotzStaerke = 0.0;
    double m_dEinlassTiefe = 0.0;

protected:
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool) const override { return EQuerschnitt::FirstPfetten; }
};

class CPropertyGratSparren : public CPropertyDachHolzArt
{
public:
    CPropertyGratSparren();

protected:
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool) const override { return EQuerschnitt::GratSparren; }
};

class CPropertyZangen : public CPropertyDachHolzArt
{
public:
    CPropertyZangen();
    double m_dHoehe = 0.0;

protected:
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool) const override { return EQuerschnitt::Zangen; }
};

class CPropertyBalken : public CPropertyDachHolzArt
{
public:
    CPropertyBalken();
    double m_dAbstand = 0.0;
    // One value for both modes.
    int m_nAnschluss = 0;

protected:
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool hrb) const override
    {
        return hrb ? EQuerschnitt::BalkenHRB : EQuerschnitt::Balken;
    }
    bool ZeigtAnschluss(bool hrb) const override { return !hrb; }
};

class CPropertyRandBalken : public CPropertyDachHolzArt
{
public:
    CPropertyRandBalken();

protected:
    std::vector<SFeld> Felder(bool hrb) override;
    std::vector<SGespeichert> Gespeichert(bool hrb) override;
    EQuerschnitt QuerschnittArt(bool hrb) const override
    {
        return hrb ? EQuerschnitt::RandBalkenHRB : EQuerschnitt::RandBalken;
    }
};
