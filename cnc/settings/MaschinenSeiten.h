// The pages of the machine settings sheet, in the sheet's order: for each machine its general page
// and the pages of its devices. Each page shows part of its machine's settings object and edits it
// in place (CMaschinenSeite); none owns its object.
#pragma once

#include "cnc/settings/MaschinenSeite.h"

struct SBurmekAllgemein;
struct SBurmekGeraete;

// The Burmek pages: the SPL160's and the SPL270's general and device pages bind the same keys of
// their machine's settings, each to the controls of its own dialog.
class CBurmekSeite : public CMaschinenSeite
{
protected:
    using CMaschinenSeite::CMaschinenSeite;
    template <class T> void BindeAllgemein(const SBurmekAllgemein& ids, T& einstellung);
    template <class T> void BindeGeraete(const SBurmekGeraete& ids, T& einstellung);
};

// The general Burmek settings, SPL160 and SPL270: transfer, markings, folders.
class CPropertySPL160Allgemein : public CBurmekSeite
{
public:
    explicit CPropertySPL160Allgemein(SPL160Einstellung& einstellung);
    // Hip and valley rafters are never canted: the setting becomes 0 and its box goes.
    BOOL OnInitDialog() override;

private:
    SPL160Einstellung& m_Einstellung;
};

class CPropertySPL270Allgemein : public CBurmekSeite
{
public:
    explicit CPropertySPL270Allgemein(SPL270Einstellung& einstellung);
};

// The Burmek devices: drills, marking devices, planes, bevel and transport.
class CPropertySPL160 : public CBurmekSeite
{
public:
    explicit CPropertySPL160(SPL160Einstellung& einstellung);
};

class CPropertySPL270 : public CBurmekSeite
{
public:
    explicit CPropertySPL270(SPL270Einstellung& einstellung);
};

// The general K1 family settings: transfer, markings, machine type, planing, folders.
class CPropertyK1Allgemein : public CMaschinenSeite
{
public:
    explicit CPropertyK1Allgemein(K1Einstellung& einstellung);
};

// The K1 family's joints and texts. The text positions go with automatic labelling, the choice of
// the labelling device needs both devices; both follow their check boxes at once.
class CPropertyK1 : public CMaschinenSeite
{
public:
    explicit CPropertyK1(K1Einstellung& einstellung);
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    void OnAutomatisch();
    void OnGeraete();

    K1Einstellung& m_Einstellung;
    // The tenon shape as the radio group shows it: 0 round (the file's "ZapfenRund" 1), 1 cornered.
    int m_nZapfenForm;

    DECLARE_MESSAGE_MAP()
};

// The general P8/P10 settings: transfer, markings, interface, planing, folders.
class CPropertyP10Allgemein : public CMaschinenSeite
{
public:
    explicit CPropertyP10Allgemein(P10Einstellung& einstellung);
};

// The P8/P10 eaves boarding and member switches.
class CPropertyP10 : public CMaschinenSeite
{
public:
    explicit CPropertyP10(P10Einstellung& einstellung);
};

// The P8/P10 machine's tools.
class CPropertyP10MD : public CMaschinenSeite
{
public:
    explicit CPropertyP10MD(P10Einstellung& einstellung);
};

// The P8/P10 tools' measures and the timber sizes the machine takes.
class CPropertyP10ME : public CMaschinenSeite
{
public:
    explicit CPropertyP10ME(P10Einstellung& einstellung);
};

class CPropertyMafellAllgemein : public CMaschinenSeite
{
public:
    explicit CPropertyMafellAllgemein(MafellEinstellung& einstellung);
};

// The BTL settings, for the Schmidler and, under its own tab caption, the Integra 3000: both edit
// the one section. Rafters are never turned: the setting becomes 0 and its box goes.
class CPropertySchmidlerAllgemein : public CMaschinenSeite
{
public:
    CPropertySchmidlerAllgemein(SchmidlerEinstellung& einstellung, UINT nIDCaption = 0);
    BOOL OnInitDialog() override;

private:
    SchmidlerEinstellung& m_Einstellung;
};
