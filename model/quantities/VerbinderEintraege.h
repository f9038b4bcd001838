// The quantity entries of metal parts and fasteners: concrete anchors, wind-brace straps,
// rafter-purlin and double-tie-purlin anchors, rafter and purlin nails, joist connectors, post
// bases, head plates and steel members. The steel-part list shows several of them by their tab
// lines; the straps and the steel members there in groups, each closed by a total line.
#pragma once

#include "model/quantities/MEXListe.h"

// The concrete anchors of the wall plates.
class CMEXBetonanker : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Rafter nails (m_Bereich 1: only rafters planed over their whole length) and purlin nails
// (m_Bereich 2: every rafter), one per purlin a counting rafter touches.
class CMEXSparrennaegel : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// A list whose tab lines the steel-part list shows in groups: the lines sorted by their group key,
// every group followed by a total line of its summed first dimension (the length).
class CMEXGruppierteListe : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void AddTabZeile(const CStringArray& einheiten, CStringArray& zeilen) override;

protected:
    // The text a line is grouped and sorted by; it follows the list's text in the tab line.
    virtual CString GruppenSchluessel(const CMEEintrag& zeile) const = 0;
};

// Wind-brace straps by cross-section (m_Bereich 0) or one line each (1), grouped by cross-section.
class CMEXRispenband : public CMEXGruppierteListe
{
public:
    using CMEXGruppierteListe::CMEXGruppierteListe;
    void Berechne() override;

protected:
    // " %ld * %ld" of width and thickness in millimetres.
    CString GruppenSchluessel(const CMEEintrag& zeile) const override;
};

// Steel members, one line per piece, grouped by their grade text.
class CMEXStahlstab : public CMEXGruppierteListe
{
public:
    using CMEXGruppierteListe::CMEXGruppierteListe;
    void Berechne() override;

protected:
    // A blank and the line's text.
    CString GruppenSchluessel(const CMEEintrag& zeile) const override;
};

// Rafter-purlin anchors (m_Bereich 1) and double-tie-purlin anchors (0) by anchor type.
class CMEXPfettenanker : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// Joist connectors by form and record name; with m_Bereich other than 0 those at a ceiling member
// (m_Variante 5) or at none (6).
class CMEXBalkenschuhe : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// Post bases by their connector record's name.
class CMEXPfostentraeger : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// Head plates by their three sizes.
class CMEXKopfplatte : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};
