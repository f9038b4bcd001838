// The take-off's catalogue: the entries a carpenter can choose, in the order the dialog lists them,
// each made from its entry text with its area, variant and split; then a numbered title for each
// group and one more, and a heading per group.
#include "model/quantities/DachEintraege.h"
#include "model/quantities/DeckenEintraege.h"
#include "model/quantities/HolzEintraege.h"
#include "model/quantities/MEXListe.h"
#include "model/quantities/Massenermittlung.h"
#include "model/quantities/VerbinderEintraege.h"
#include "model/quantities/WandEintraege.h"
#include "sprache/common/ids/MassenIds.h"
#include "sprache/common/ids/MassenKatalogIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <iterator>

namespace
{
using Hersteller = std::unique_ptr<CMEXEintrag> (*)(CMEXUmgebung&);

// A constructor has no address, so each row of kKatalog holds the address of an instance of this
// template, which makes the kind of entry plain data. T has to derive from CMEXEintrag and be
// constructible from the CMEXUmgebung alone; a CMEXNachWert family, whose constructor also wants a
// value, fits only as a CMEXArt with that value fixed. The entry comes back bare: text, unit and
// group arrive with the InitText call in Katalog.
template <class T> std::unique_ptr<CMEXEintrag> Neu(CMEXUmgebung& umgebung)
{
    return std::make_unique<T>(umgebung);
}

// The order of the rows is data. Initialising an entry registers its group word on first sight, so
// the row that brings a group first fixes the group's place in the take-off and the order of the
// headings made later. Stored user texts are looked up by group word and text, not by row number,
// so a changed language text leaves its old record in mexText.dat without an entry.
const struct
{
    // Rows fill these fields by position, and the last three are all int, so a swap would compile
    // unnoticed. A text id may stand in several rows: IDS_MEX_HRB_AW_HOLZ_LAENGE comes once with
    // split 11 (kNachQuerschnitt) and once with 0, giving two entries of the same key, group and
    // text that differ in the split. An area number has its meaning only together with the kind:
    // CMEXGaupe is a plain entry with 0 and gives one line per dormer kind with 1.
    Hersteller neu;
    unsigned nTextId;
    int nBereich;
    int nVariante;
    int nAufteilung;
} kKatalog[] = {
    {&Neu<CMEXKonstruktion>, IDS_MEX_HRB_AW_KONSTRUKTION, 1, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_HRB_AW_MASSIV, 1, 7, 0},
    {&Neu<CMEXWandDaemmung>, IDS_MEX_HRB_AW_DAEMMUNG, 1, 0, 12},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_AW_HOLZ_LAENGE, 1, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_AW_HOLZ_VOLUMEN, 1, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_AW_HOLZ_LAENGE, 1, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_AW_HOLZ_VOLUMEN, 1, 0, 0},
    {&Neu<CMEXSchwellenkranz>, IDS_MEX_HRB_AW_SCHWELLENKRANZ, 1, 0, 0},
    {&Neu<CMEXWandLoecher>, IDS_MEX_HRB_AW_OEFFNUNGEN, 1, 0, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_AW_AUSSENBEPLANKUNG, 1, 1, 12},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_AW_LATTUNG_SENKRECHT, 1, 2, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_AW_LATTUNG_WAAGRECHT, 1, 3, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_AW_FASSADENSCHALUNG, 1, 4, 0},
    {&Neu<CMEXZugverankerung>, IDS_MEX_HRB_AW_ZUGANKER, 1, 0, 0},
    {&Neu<CMEXSchwellenverankerung>, IDS_MEX_HRB_AW_SCHWELLENANKER, 1, 0, 0},
    {&Neu<CMEXAWZinkabkantung>, IDS_MEX_HRB_AW_ZINKABKANTUNG, -1, 0, 0},
    {&Neu<CMEXAWLueftungsprofil>, IDS_MEX_HRB_AW_LUEFTUNGSPROFIL, -1, 0, 0},
    {&Neu<CMEXAWSockeltrogprofil>, IDS_MEX_HRB_AW_SOCKELTROGPROFIL, -1, 0, 0},
    {&Neu<CMEXAWZuluftventil>, IDS_MEX_HRB_AW_ZULUFTVENTIL, -1, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_HRB_AW_FENSTER, 1, 2, 0},
    {&Neu<CMEXTueren>, IDS_MEX_HRB_AW_TUEREN, 1, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_HRB_IW_KONSTRUKTION, 2, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_HRB_IW_MASSIV, 2, 7, 0},
    {&Neu<CMEXWandDaemmung>, IDS_MEX_HRB_IW_DAEMMUNG, 2, 0, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_IW_PLATTEN, 2, 1, 12},
    {&Neu<CMEXWandLoecher>, IDS_MEX_HRB_IW_OEFFNUNGEN, 2, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IW_HOLZ_LAENGE, 2, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IW_HOLZ_VOLUMEN, 2, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IW_HOLZ_LAENGE, 2, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IW_HOLZ_VOLUMEN, 2, 0, 0},
    {&Neu<CMEXSchwellenkranz>, IDS_MEX_HRB_IW_SCHWELLENKRANZ, 2, 0, 0},
    {&Neu<CMEXZugverankerung>, IDS_MEX_HRB_IW_ZUGANKER, 2, 0, 0},
    {&Neu<CMEXSchwellenverankerung>, IDS_MEX_HRB_IW_SCHWELLENANKER, 2, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_HRB_IW_FENSTER, 2, 2, 0},
    {&Neu<CMEXTueren>, IDS_MEX_HRB_IW_TUEREN, 2, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_HRB_GW_KONSTRUKTION, 3, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_HRB_GW_MASSIV, 3, 7, 0},
    {&Neu<CMEXWandDaemmung>, IDS_MEX_HRB_GW_DAEMMUNG, 3, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_GW_HOLZ_LAENGE, 3, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_GW_HOLZ_VOLUMEN, 3, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_GW_HOLZ_LAENGE, 3, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_GW_HOLZ_VOLUMEN, 3, 0, 0},
    {&Neu<CMEXWandLoecher>, IDS_MEX_HRB_GW_OEFFNUNGEN, 3, 0, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_GW_AUSSENBEPLANKUNG, 3, 1, 12},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_GW_LATTUNG_SENKRECHT, 3, 2, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_GW_LATTUNG_WAAGRECHT, 3, 3, 0},
    {&Neu<CMEXBeplankung>, IDS_MEX_HRB_GW_FASSADENSCHALUNG, 3, 4, 0},
    {&Neu<CMEXZugverankerung>, IDS_MEX_HRB_GW_ZUGANKER, 3, 0, 0},
    {&Neu<CMEXAWZinkabkantung>, IDS_MEX_HRB_GW_ZINKABKANTUNG, -1, 0, 0},
    {&Neu<CMEXAWLueftungsprofil>, IDS_MEX_HRB_GW_LUEFTUNGSPROFIL, -1, 0, 0},
    {&Neu<CMEXAWSockeltrogprofil>, IDS_MEX_HRB_GW_SOCKELTROGPROFIL, -1, 0, 0},
    {&Neu<CMEXAWZuluftventil>, IDS_MEX_HRB_GW_ZULUFTVENTIL, -1, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_HRB_GW_FENSTER, 3, 2, 0},
    {&Neu<CMEXTueren>, IDS_MEX_HRB_GW_TUEREN, 3, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_HOLZ_GESAMT_LAENGE, 8, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_HOLZ_GESAMT_LAENGE, 8, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_HOLZ_GESAMT_VOLUMEN, 8, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_HOLZ_GESAMT_VOLUMEN, 8, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IMPRAEGNIERUNG_LAENGE, 8, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IMPRAEGNIERUNG_LAENGE, 8, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IMPRAEGNIERUNG_VOLUMEN, 8, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_IMPRAEGNIERUNG_VOLUMEN, 8, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_TAMROL_LAENGE, 8, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_TAMROL_LAENGE, 8, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_TAMROL_VOLUMEN, 8, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_HRB_TAMROL_VOLUMEN, 8, 0, 11},
    {&Neu<CMEXKonstruktion>, IDS_MEX_FW_AW_WAND, 4, 0, 0},
    {&Neu<CMEXGefache>, IDS_MEX_FW_AW_GEFACHE, 4, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_AW_HOLZ_LAENGE, 4, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_AW_HOLZ_VOLUMEN, 4, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_AW_HOLZ_LAENGE, 4, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_AW_HOLZ_VOLUMEN, 4, 0, 0},
    {&Neu<CMEXWandLoecher>, IDS_MEX_FW_AW_OEFFNUNGEN, 4, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_FW_AW_FENSTER, 4, 2, 0},
    {&Neu<CMEXTueren>, IDS_MEX_FW_AW_TUEREN, 4, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_FW_IW_WAND, 5, 0, 0},
    {&Neu<CMEXGefache>, IDS_MEX_FW_IW_GEFACHE, 5, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IW_HOLZ_LAENGE, 5, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IW_HOLZ_VOLUMEN, 5, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IW_HOLZ_LAENGE, 5, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IW_HOLZ_VOLUMEN, 5, 0, 0},
    {&Neu<CMEXWandLoecher>, IDS_MEX_FW_IW_OEFFNUNGEN, 5, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_FW_IW_FENSTER, 5, 2, 0},
    {&Neu<CMEXTueren>, IDS_MEX_FW_IW_TUEREN, 5, 0, 0},
    {&Neu<CMEXKonstruktion>, IDS_MEX_FW_GW_WAND, 6, 0, 0},
    {&Neu<CMEXGefache>, IDS_MEX_FW_GW_GEFACHE, 6, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_GW_HOLZ_LAENGE, 6, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_GW_HOLZ_VOLUMEN, 6, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_GW_HOLZ_LAENGE, 6, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_GW_HOLZ_VOLUMEN, 6, 0, 0},
    {&Neu<CMEXWandLoecher>, IDS_MEX_FW_GW_OEFFNUNGEN, 6, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_FW_GW_FENSTER, 6, 2, 0},
    {&Neu<CMEXTueren>, IDS_MEX_FW_GW_TUEREN, 6, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_HOLZ_GESAMT_LAENGE, 9, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_HOLZ_GESAMT_LAENGE, 9, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_HOLZ_GESAMT_VOLUMEN, 9, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_HOLZ_GESAMT_VOLUMEN, 9, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IMPRAEGNIERUNG_LAENGE, 9, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IMPRAEGNIERUNG_LAENGE, 9, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IMPRAEGNIERUNG_VOLUMEN, 9, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_IMPRAEGNIERUNG_VOLUMEN, 9, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_TAMROL_LAENGE, 9, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_TAMROL_LAENGE, 9, 0, 11},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_TAMROL_VOLUMEN, 9, 0, 0},
    {&Neu<CMEXHRBHolz>, IDS_MEX_FW_TAMROL_VOLUMEN, 9, 0, 11},
    {&Neu<CMEXDecke>, IDS_MEX_DECKE_FLAECHE, -1, 0, 0},
    {&Neu<CMEXDecke>, IDS_MEX_DECKE_FLAECHE, 0, 0, 13},
    {&Neu<CMEXDeckenplatten>, IDS_MEX_DECKE_PLATTEN, -1, 0, 0},
    {&Neu<CMEXBodenDaemmung>, IDS_MEX_DECKE_DAEMMUNG, 5, 0, 0},
    {&Neu<CMEXUnterzuege>, IDS_MEX_DECKE_UNTERZUEGE, 0, 0, 11},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_HOLZ_GESAMT_LAENGE, -1, 0, 0},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_HOLZ_GESAMT_LAENGE, 0, 0, 11},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_HOLZ_GESAMT_VOLUMEN, -1, 0, 0},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_HOLZ_GESAMT_VOLUMEN, 0, 0, 11},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_IMPRAEGNIERUNG_LAENGE, -1, 0, 0},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_IMPRAEGNIERUNG_LAENGE, 0, 0, 11},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_IMPRAEGNIERUNG_VOLUMEN, -1, 0, 0},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_IMPRAEGNIERUNG_VOLUMEN, 0, 0, 11},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_TAMROL_LAENGE, -1, 0, 0},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_TAMROL_LAENGE, 0, 0, 11},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_TAMROL_VOLUMEN, -1, 0, 0},
    {&Neu<CMEXDeckenhoelzer>, IDS_MEX_DECKE_TAMROL_VOLUMEN, 0, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_BAUHOLZ, 6, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_BAUHOLZ, 6, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_HOLZ_GESAMT, 6, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_HOLZ_GESAMT, 6, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_HOLZSCHUTZ_VOLUMEN, 6, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_HOLZSCHUTZ_VOLUMEN, 6, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_HOLZSCHUTZ_LAENGE, 6, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_HOLZSCHUTZ_LAENGE, 6, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_TAMROL_LAENGE, 6, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_TAMROL_LAENGE, 6, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_TAMROL_VOLUMEN, 6, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_DACH_TAMROL_VOLUMEN, 6, 0, 11},
    {&Neu<CMEXSchifter>, IDS_MEX_DACH_SCHIFTER_LAENGE, -1, 0, 0},
    {&Neu<CMEXSchifter>, IDS_MEX_DACH_SCHIFTER_STUECK, -1, 0, 0},
    {&Neu<CMEXGratKehlsparren>, IDS_MEX_DACH_GRAT_KEHLSPARREN, -1, 0, 0},
    {&Neu<CMEXGaupe>, IDS_MEX_DACH_GAUPEN_STUECK, 0, 0, 0},
    {&Neu<CMEXGaupe>, IDS_MEX_DACH_GAUPENHOLZ_LAENGE, 0, 0, 0},
    {&Neu<CMEXGaupe>, IDS_MEX_DACH_GAUPENHOLZ_VOLUMEN, 0, 0, 0},
    {&Neu<CMEXGaupe>, IDS_MEX_DACH_GAUPEN_STUECK_NACH_ART, 1, 0, 0},
    {&Neu<CMEXGaupe>, IDS_MEX_DACH_GAUPENHOLZ_LAENGE_NACH_ART, 1, 0, 0},
    {&Neu<CMEXGaupe>, IDS_MEX_DACH_GAUPENHOLZ_VOLUMEN_NACH_ART, 1, 0, 0},
    {&Neu<CMEXStuetzen>, IDS_MEX_DACH_STUETZEN_LAENGE, -1, 0, 0},
    {&Neu<CMEXStuetzen>, IDS_MEX_DACH_STUETZEN_VOLUMEN, -1, 0, 0},
    {&Neu<CMEXHobeln>, IDS_MEX_DACH_HOBELN, -1, 0, 0},
    {&Neu<CMEXGratKehlsparrenkoepfe>, IDS_MEX_DACH_GRAT_KEHLSPARRENKOEPFE, -1, 0, 0},
    {&Neu<CMEXPfettenkoepfe>, IDS_MEX_DACH_PFETTENKOEPFE, -1, 0, 0},
    {&Neu<CMEXSparrenkoepfe>, IDS_MEX_DACH_SPARRENKOEPFE, -1, 0, 0},
    {&Neu<CMEXDachDaemmung>, IDS_MEX_DACH_DAEMMUNG, 6, 0, 0},
    {&Neu<CMEXFenster>, IDS_MEX_DACH_DACHFENSTER, 0, 1, 0},
    {&Neu<CMEXTraufschalung>, IDS_MEX_DACH_SICHTSCHALUNG, -1, 0, 0},
    {&Neu<CMEXTraufschalungWaagrecht>, IDS_MEX_DACH_SICHTSCHALUNG_WAAGRECHT, -1, 0, 0},
    {&Neu<CMEXRauheSchalung>, IDS_MEX_DACH_RAUHE_SCHALUNG, -1, 0, 0},
    {&Neu<CMEXBetonanker>, IDS_MEX_DACH_BETONANKER, -1, 0, 0},
    {&Neu<CMEXRispenband>, IDS_MEX_EXTRA_RISPENBAND, 0, 0, 0},
    {&Neu<CMEXPfettenanker>, IDS_MEX_EXTRA_SPARRENPFETTENANKER, 1, 0, 0},
    {&Neu<CMEXPfettenanker>, IDS_MEX_EXTRA_ZANGENPFETTENANKER, 0, 0, 0},
    {&Neu<CMEXSparrennaegel>, IDS_MEX_EXTRA_PFETTENNAEGEL, 2, 0, 0},
    {&Neu<CMEXSparrennaegel>, IDS_MEX_EXTRA_SPARRENNAEGEL, 1, 0, 0},
    {&Neu<CMEXBalkenschuhe>, IDS_MEX_EXTRA_BALKENSCHUHE, 0, 0, 0},
    {&Neu<CMEXStellbretter>, IDS_MEX_DACH_STELLBRETT_LAENGE, -1, 0, 0},
    {&Neu<CMEXStellbretter>, IDS_MEX_DACH_STELLBRETT_STUECK, -1, 0, 0},
    {&Neu<CMEXDacheindeckung>, IDS_MEX_EINDECKUNG_SPARREN, -1, 0, 0},
    {&Neu<CMEXDacheindeckungPfannen>, IDS_MEX_EINDECKUNG_PFANNEN, -1, 0, 0},
    {&Neu<CMEXOrtgangbretter>, IDS_MEX_EINDECKUNG_ORTGANGBRETTER, -1, 0, 0},
    {&Neu<CMEXFirst>, IDS_MEX_EINDECKUNG_FIRST, -1, 0, 0},
    {&Neu<CMEXFirstkante>, IDS_MEX_EINDECKUNG_FIRSTKANTEN, -1, 0, 0},
    {&Neu<CMEXFirstziegel>, IDS_MEX_EINDECKUNG_FIRSTZIEGEL, -1, 0, 0},
    {&Neu<CMEXGrat>, IDS_MEX_EINDECKUNG_GRAT, -1, 0, 0},
    {&Neu<CMEXGratziegel>, IDS_MEX_EINDECKUNG_GRATZIEGEL, -1, 0, 0},
    {&Neu<CMEXKehle>, IDS_MEX_EINDECKUNG_KEHLE, -1, 0, 0},
    {&Neu<CMEXDunstrohrziegel>, IDS_MEX_EINDECKUNG_DUNSTROHRZIEGEL, -1, 0, 0},
    {&Neu<CMEXFirstabschlusskappen>, IDS_MEX_EINDECKUNG_FIRSTKAPPEN, -1, 0, 0},
    {&Neu<CMEXWalmabschlusskappen>, IDS_MEX_EINDECKUNG_WALMKAPPEN, -1, 0, 0},
    {&Neu<CMEXTraufbohle>, IDS_MEX_DACH_TRAUFBOHLE, -1, 0, 0},
    {&Neu<CMEXUnterspannbahn>, IDS_MEX_DACH_UNTERSPANNBAHN, -1, 0, 0},
    {&Neu<CMEXKonterlattung>, IDS_MEX_DACH_KONTERLATTUNG, -1, 0, 0},
    {&Neu<CMEXLattung>, IDS_MEX_DACH_LATTUNG, -1, 0, 0},
    {&Neu<CMEXFirstlatte>, IDS_MEX_DACH_FIRSTLATTE, -1, 0, 0},
    {&Neu<CMEXBalkenschuhe>, IDS_MEX_STAHL_BALKENSCHUHE, 0, 0, 0},
    {&Neu<CMEXPfostentraeger>, IDS_MEX_STAHL_PFOSTENTRAEGER, 0, 0, 0},
    {&Neu<CMEXPfostentraeger>, IDS_MEX_EXTRA_PFOSTENTRAEGER, 0, 0, 0},
    {&Neu<CMEXKopfplatte>, IDS_MEX_EXTRA_KOPFPLATTEN, 0, 0, 0},
    {&Neu<CMEXKopfplatte>, IDS_MEX_STAHL_KOPFPLATTE, 0, 0, 0},
    {&Neu<CMEXRispenband>, IDS_MEX_STAHL_RISPENBAND, 1, 0, 0},
    {&Neu<CMEXStahlstab>, IDS_MEX_STAHL_STAHLSTAB, -1, 0, 0},
    {&Neu<CMEXStahlstab>, IDS_MEX_EXTRA_STAHLSTAEBE, -1, 0, 0},
    {&Neu<CMEXZapfen>, IDS_MEX_EXTRA_ZAPFEN, -1, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_HOLZ_GESAMT_LAENGE, 7, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_HOLZ_GESAMT_LAENGE, 7, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_HOLZ_GESAMT_VOLUMEN, 7, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_HOLZ_GESAMT_VOLUMEN, 7, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_IMPRAEGNIERUNG_LAENGE, 7, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_IMPRAEGNIERUNG_LAENGE, 7, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_IMPRAEGNIERUNG_VOLUMEN, 7, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_IMPRAEGNIERUNG_VOLUMEN, 7, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_TAMROL_LAENGE, 7, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_TAMROL_LAENGE, 7, 0, 11},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_TAMROL_VOLUMEN, 7, 0, 0},
    {&Neu<CMEXBauholzGKSK>, IDS_MEX_SUMME_TAMROL_VOLUMEN, 7, 0, 11},
};

// The entries the steel-part list shows, and the steel members it lists apart.
constexpr unsigned kStahlliste[] = {
    IDS_MEX_HRB_AW_ZINKABKANTUNG,     IDS_MEX_HRB_AW_LUEFTUNGSPROFIL, IDS_MEX_HRB_AW_SOCKELTROGPROFIL,
    IDS_MEX_HRB_AW_ZULUFTVENTIL,      IDS_MEX_HRB_GW_ZINKABKANTUNG,   IDS_MEX_HRB_GW_LUEFTUNGSPROFIL,
    IDS_MEX_HRB_GW_SOCKELTROGPROFIL,  IDS_MEX_HRB_GW_ZULUFTVENTIL,    IDS_MEX_EXTRA_SPARRENPFETTENANKER,
    IDS_MEX_EXTRA_ZANGENPFETTENANKER, IDS_MEX_STAHL_BALKENSCHUHE,     IDS_MEX_STAHL_PFOSTENTRAEGER,
    IDS_MEX_STAHL_KOPFPLATTE,         IDS_MEX_STAHL_RISPENBAND};
// This id is absent from kStahlliste, so its entry is indexed in m_Stahlstaebe and not in
// m_Stahlliste. The match goes by text id, not by class: IDS_MEX_EXTRA_STAHLSTAEBE is made as a
// CMEXStahlstab too, yet its entry enters neither list.
constexpr unsigned kStahlstab = IDS_MEX_STAHL_STAHLSTAB;

// Completes a language text holding the leading parts of an entry text, ready for Init to take
// apart. The blank matters twice: it separates a group word from the text behind it, and
// GetTitelNr reads the last two characters, so "Title 7" gives 7 from " 7", while "Title7" would
// end in "e7" and give -1.
CString Zeile(unsigned nTextId, const CString& anhang)
{
    return LoadLanguageString(nTextId) + " " + anhang;
}
} // namespace

// Has to run before ErzeugeUeberschriften, which works from the groups these entries register.
// Nothing is cleared first, so a second call would append the whole catalogue again and add the
// new indices to both steel lists.
void CMassenermittlung::ErzeugeKatalog()
{
    for (const auto& zeile : kKatalog)
    {
        // The entry keeps a reference to this take-off as its CMEXUmgebung, and Katalog takes it
        // over. A text id without a language text drops no row, because InitText then parses its
        // substitute line.
        Katalog(zeile.neu(*this), zeile.nTextId, zeile.nBereich, zeile.nVariante, zeile.nAufteilung);
        // Katalog has just appended, so the last place is this row's: starting from an empty
        // m_Eintraege, the first row gives 0 and the second 1. Such indices hold while entries are
        // only appended, as NeuerEintrag does; inserting or removing an entry in front of them
        // would make them point at the wrong ones.
        const int nIndex = static_cast<int>(m_Eintraege.size()) - 1;
        // Each of the fourteen ids stands in one row of the table, so one call adds fourteen
        // indices, in the order of the catalogue and not that of kStahlliste. A further row with a
        // listed id, for instance with another split, would be listed as well.
        if (std::find(std::begin(kStahlliste), std::end(kStahlliste), zeile.nTextId) != std::end(kStahlliste))
            m_Stahlliste.push_back(nIndex);
        if (zeile.nTextId == kStahlstab)
            m_Stahlstaebe.push_back(nIndex);
    }
}

// Needs the groups of the catalogue; with none registered, neither loop makes an entry. The title
// loop reads the group count anew at each pass: with 8 catalogue groups it starts at 8, the first
// title raises it to 9, and titles 1 to 9 result. A count stored before the loop would lose the
// ninth.
void CMassenermittlung::ErzeugeUeberschriften()
{
    // The first title registers the text group, so there is one title more than catalogue groups.
    for (int n = 1; n <= GetGruppen().GetSize(); ++n)
    {
        CString nummer;
        nummer.Format("%d", n);
        NeuerEintrag(Zeile(IDS_MEX_TITEL, nummer));
    }
    // The titles have put this group into the list, and it gets no heading of its own. The
    // comparison is exact, so this word must match the group word inside the title and heading
    // texts letter for letter.
    const CString textGruppe = LoadLanguageString(IDS_MEX_GRUPPE_TEXT);
    // This refers to the live list, while NeuerEintrag registers a group word at each heading.
    // Headings carry the word the titles have already brought, so the list does not grow during
    // the loop: 9 groups give 8 headings.
    const CStringArray& gruppen = GetGruppen();
    for (int i = 0; i < gruppen.GetSize(); ++i)
        if (gruppen[i] != textGruppe)
            NeuerEintrag(Zeile(IDS_MEX_UEBERSCHRIFT, gruppen[i]));
}

// Serves free texts as well as headings. LeseTexte cuts the group word off a stored record and
// passes the rest; the heading's language text puts the word back, so the new entry yields the
// same record when written. With the group word "Text", the record "Text Scaffold hire" arrives
// here as "Scaffold hire". Blanks in the text survive, since the last part of an entry text runs
// to the end of the line.
CMEXEintrag& CMassenermittlung::NeuerText(const CString& text)
{
    return NeuerEintrag(Zeile(IDS_MEX_UEBERSCHRIFT, text));
}

// The common way in for titles, headings and free texts. zeile has to be a complete entry text
// with unit code, flag and group word, since Init takes all of these from it.
CMEXEintrag& CMassenermittlung::NeuerEintrag(const CString& zeile)
{
    auto eintrag = std::make_unique<CMEXText>(*this);
    // The key "0:" is what the text file's code looks for: with it the entry is written as a
    // record of its own, with another key only if it has a user's text. Initialising comes before
    // storing, so an exception here leaves m_Eintraege as it was.
    eintrag->Init(zeile, "0:", -1, 0, 0);
    m_Eintraege.push_back(std::move(eintrag));
    // The local pointer is empty after the move, so the reference is taken from the stored one. It
    // names the entry on the heap, not a slot of the vector, and stays valid when the vector
    // grows, until the entry is deleted.
    return *m_Eintraege.back();
}

// Takes ownership of a bare entry and makes it a catalogue entry at the end of m_Eintraege. The
// entry must have been made with this take-off as its CMEXUmgebung, because its group is
// registered there and not through this method.
CMEXEintrag& CMassenermittlung::Katalog(std::unique_ptr<CMEXEintrag> eintrag, unsigned textId, int bereich,
                                        int variante, int aufteilung)
{
    // Has to come before the move, which leaves eintrag null. The key is built from the text id,
    // 18500 giving "18500:", and so never equals the "0:" of free texts; a catalogue entry is
    // therefore written to mexText.dat only once it has a user's text.
    eintrag->InitText(textId, bereich, variante, aufteilung);
    m_Eintraege.push_back(std::move(eintrag));
    return *m_Eintraege.back();
}
