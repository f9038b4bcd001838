/*
 * Holds the constant button tables of the tool bars and answers two questions about them: which
 * table and picture strip a bar uses in a mode, and which entries of a table stand on the bar
 * itself. The pop-up tables are written out for small symbols, and their large versions are
 * computed from them at compile time. kBars ties each bar id to its tables and strips, and
 * FindToolTable searches it. The tables last for the whole program, so a tool bar can keep the
 * returned pointer and later compare it to see whether its table has changed.
 */
#include "app/frame/ToolBarTables.h"

#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace
{
// Closes each table. The loops in BuildButtons, FindEntry and OpenGroup carry no length and stop
// only at command -1, so a table without this entry would be read past its end. The two picture
// fields use different values for none: -1 for the pop-up picture and 0 for the disabled one.
constexpr ToolButtonEntry kEndOfTable{-1, 0, -1, -1, -1, 0};

// The pop-up mode with large symbols differs from the small one only in the pop-up pictures: each large
// picture follows the small normal and greyed pair of its button.
template <std::size_t N>
constexpr std::array<ToolButtonEntry, N> WithLargePictures(const ToolButtonEntry (&small)[N])
{
    // N is deduced from the small table and includes its closing entry, so the copy is terminated
    // as well. The braces give the array a value from the start, which a constexpr function needs
    // before C++20.
    std::array<ToolButtonEntry, N> large{};
    for (std::size_t i = 0; i < N; ++i)
    {
        // Command, flags, strip index and group are taken over unchanged, so both sizes show the
        // same buttons in the same order. The strip index can stay because the large strip is a
        // separate bitmap with the same order of pictures.
        large[i] = small[i];
        // The step of 2 rests on the numbering of the resources: with the small normal picture at
        // n, the greyed one is n + 1, the large normal one n + 2 and the large greyed one n + 3. A
        // new pop-up picture has to be numbered in such a block of four. Entries with -1, such as
        // group heads and the closing entry, must keep it, since -1 + 2 would look like a real
        // resource.
        if (large[i].nPopupBitmap >= 0)
            large[i].nPopupBitmap += 2;
        // Tested on its own because none is 0 here and not -1. In the block of four this takes n +
        // 1 to n + 3.
        if (large[i].nDisabledBitmap != 0)
            large[i].nDisabledBitmap += 2;
    }
    return large;
}

// General functions, standard mode.
constexpr ToolButtonEntry kStandard59394[] = {
    {ID_FILE_NEW, 0, 0, -1, -1, 0},
    {ID_FILE_OPEN, 0, 1, -1, -1, 0},
    {ID_FILE_SAVE, 0, 2, -1, -1, 0},
    {ID_EXPORT_ARCHITEKTUR, 0, 3, -1, -1, 0},
    {ID_FILE_PRINT, 4, 4, -1, -1, 0},
    {ID_VIEW_MEASURE_BAR, 0, 5, -1, -1, 0},
    {ID_VIEW_NAVIGATION_BAR, 0, 6, -1, -1, 0},
    {ID_VIEW_POSITIONING_BAR, 0, 7, -1, -1, 0},
    {ID_VIEW_CAD_BAR, 0, 8, -1, -1, 0},
    {ID_VIEW_SPECIAL_TOOLBAR, 0, 9, -1, -1, 0},
    {ID_VIEW_STATUS_BAR_TOGGLE, 4, 10, -1, -1, 0},
    {ID_ZEICHNUNG_EINSTELLUNGEN, 0, 11, -1, -1, 0},
    {ID_LEGENDE, 0, 12, -1, -1, 0},
    {ID_GESCHOSSWAHL, 4, 13, -1, -1, 0},
    {ID_VIEW_3D, 0, 14, -1, -1, 0},
    {ID_EDIT_GROUND_NUMERIC, 0, 15, -1, -1, 0},
    {ID_EDIT_GROUND_GRAPHIC, 0, 16, -1, -1, 0},
    {ID_EDIT_JOISTS, 4, 17, -1, -1, 0},
    {ID_EDIT_ROOF_TIMBER, 0, 18, -1, -1, 0},
    {ID_EDIT_WALL_TIMBER, 0, 19, -1, -1, 0},
    {ID_EDIT_FLOOR_TIMBER, 4, 20, -1, -1, 0},
    {ID_BLATT_ZOOM_RAHMEN, 0, 21, -1, -1, 0},
    {ID_BLATT_ZOOM_ALLES, 0, 22, -1, -1, 0},
    {ID_BLATT_ZOOM_KLEINER, 0, 23, -1, -1, 0},
    {ID_BLATT_ZOOM_GROESSER, 4, 24, -1, -1, 0},
    {ID_WANDANSICHT_DREHEN, 4, 25, -1, -1, 0},
    {ID_VIEW_REFRESH, 4, 26, -1, -1, 0},
    {ID_AKTION_FERTIG, 0, 27, -1, -1, 0},
    {ID_AKTION_ABBRECHEN, 4, 28, -1, -1, 0},
    {ID_EDIT_TIMBER_INFO, 4, 29, -1, -1, 0},
    {ID_HELP_INDEX, 0, 30, -1, -1, 0},
    {ID_CONTEXT_HELP, 0, 31, -1, -1, 0},
    kEndOfTable,
};

// General functions, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59394[] = {
    {ID_FILE_NEW, 0, 0, -1, -1, 0},
    {ID_FILE_OPEN, 0, 1, -1, -1, 0},
    {ID_FILE_SAVE, 0, 2, -1, -1, 0},
    {ID_FILE_PRINT, 4, 4, -1, -1, 0},
    {ID_LEISTE_EXPORT, 6, 32, -1, ID_LEISTE_EXPORT, 0},
    {ID_QORVIN_OHNE_HOLZ, 0, -1, IDB_POPUP_36324, ID_LEISTE_EXPORT, IDB_POPUP_36324_DISABLED},
    {ID_QORVIN_SICHTBARE_HOELZER, 0, -1, IDB_POPUP_34330, ID_LEISTE_EXPORT, IDB_POPUP_34330_DISABLED},
    {ID_QORVIN_ALLE_HOELZER, 0, -1, IDB_POPUP_34331, ID_LEISTE_EXPORT, IDB_POPUP_34331_DISABLED},
    {ID_EXPORT_ARCHITEKTUR, 8, -1, IDB_POPUP_36029, ID_LEISTE_EXPORT, IDB_POPUP_36029_DISABLED},
    {ID_EXPORT_ZWISCHENABLAGE, 8, -1, IDB_POPUP_20004, ID_LEISTE_EXPORT, IDB_POPUP_20004_DISABLED},
    {ID_EXPORT_GRAFIK, 0, -1, IDB_POPUP_20002, ID_LEISTE_EXPORT, IDB_POPUP_20002_DISABLED},
    {ID_LEISTE_WERKZEUGE, 6, 33, -1, ID_LEISTE_WERKZEUGE, 0},
    {ID_VIEW_MEASURE_BAR, 0, -1, IDB_POPUP_33940, ID_LEISTE_WERKZEUGE, IDB_POPUP_33940_DISABLED},
    {ID_VIEW_NAVIGATION_BAR, 0, -1, IDB_POPUP_34534, ID_LEISTE_WERKZEUGE, IDB_POPUP_34534_DISABLED},
    {ID_VIEW_POSITIONING_BAR, 0, -1, IDB_POPUP_34533, ID_LEISTE_WERKZEUGE, IDB_POPUP_34533_DISABLED},
    {ID_VIEW_CAD_BAR, 0, -1, IDB_POPUP_34540, ID_LEISTE_WERKZEUGE, IDB_POPUP_34540_DISABLED},
    {ID_VIEW_SPECIAL_TOOLBAR, 0, -1, IDB_POPUP_33942, ID_LEISTE_WERKZEUGE, IDB_POPUP_33942_DISABLED},
    {ID_VIEW_STATUS_BAR_TOGGLE, 0, -1, IDB_POPUP_33941, ID_LEISTE_WERKZEUGE, IDB_POPUP_33941_DISABLED},
    {ID_ZEICHNUNG_EINSTELLUNGEN, 8, -1, IDB_POPUP_33361, ID_LEISTE_WERKZEUGE, IDB_POPUP_33361_DISABLED},
    {ID_LEGENDE, 0, -1, IDB_POPUP_406, ID_LEISTE_WERKZEUGE, IDB_POPUP_406_DISABLED},
    {ID_GESCHOSSWAHL, 0, -1, IDB_POPUP_36375, ID_LEISTE_WERKZEUGE, IDB_POPUP_36375_DISABLED},
    {ID_VIEW_3D, 0, 14, -1, -1, 0},
    {ID_EDIT_GROUND_NUMERIC, 0, 15, -1, -1, 0},
    {ID_EDIT_GROUND_GRAPHIC, 0, 16, -1, -1, 0},
    {ID_EDIT_JOISTS, 4, 17, -1, -1, 0},
    {ID_EDIT_ROOF_TIMBER, 0, 18, -1, -1, 0},
    {ID_EDIT_WALL_TIMBER, 0, 19, -1, -1, 0},
    {ID_EDIT_FLOOR_TIMBER, 4, 20, -1, -1, 0},
    {ID_BLATT_ZOOM_RAHMEN, 0, 21, -1, -1, 0},
    {ID_BLATT_ZOOM_ALLES, 0, 22, -1, -1, 0},
    {ID_BLATT_ZOOM_KLEINER, 0, 23, -1, -1, 0},
    {ID_BLATT_ZOOM_GROESSER, 4, 24, -1, -1, 0},
    {ID_WANDANSICHT_DREHEN, 4, 25, -1, -1, 0},
    {ID_VIEW_REFRESH, 4, 26, -1, -1, 0},
    {ID_AKTION_FERTIG, 0, 27, -1, -1, 0},
    {ID_AKTION_ABBRECHEN, 4, 28, -1, -1, 0},
    {ID_EDIT_TIMBER_INFO, 4, 29, -1, -1, 0},
    {ID_HELP_INDEX, 0, 30, -1, -1, 0},
    {ID_CONTEXT_HELP, 0, 31, -1, -1, 0},
    kEndOfTable,
};

// The pictures of fifteen entries move, six in the ID_LEISTE_EXPORT group and nine in
// ID_LEISTE_WERKZEUGE. The members of both groups have no strip picture, as they appear only in
// the pop-up. The two heads use strip pictures 32 and 33, which follow the 0 to 31 of the standard
// table, so one strip has to serve both modes.
constexpr auto kPopup59394Large = WithLargePictures(kPopup59394);

// Measure bar, standard mode.
constexpr ToolButtonEntry kStandard59395[] = {
    {ID_MESSEN_FREI, 0, 0, -1, -1, 0},
    {ID_MESSEN_PUNKT_PUNKT, 4, 1, -1, -1, 0},
    {ID_BENUTZERTEXT_NEU, 0, 2, -1, -1, 0},
    {ID_MASS_WINKEL, 4, 3, -1, -1, 0},
    {ID_MASS_FREI, 0, 4, -1, -1, 0},
    {ID_MASS_PUNKT_PUNKT, 0, 5, -1, -1, 0},
    {ID_MASS_PUNKT_SCHNITTPUNKT, 0, 6, -1, -1, 0},
    {ID_MASS_SCHNITTPUNKTE, 0, 7, -1, -1, 0},
    {ID_MASS_PUNKT_KANTE, 0, 8, -1, -1, 0},
    {ID_MASS_SCHNITTPUNKT_KANTE, 0, 9, -1, -1, 0},
    kEndOfTable,
};

// Measure bar, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59395[] = {
    {ID_MESSEN_FREI, 5, 0, IDB_POPUP_33511, ID_MESSEN_FREI, IDB_POPUP_33511_DISABLED},
    {ID_MESSEN_PUNKT_PUNKT, 1, 1, IDB_POPUP_33512, ID_MESSEN_FREI, IDB_POPUP_33512_DISABLED},
    {ID_BENUTZERTEXT_NEU, 0, 2, -1, -1, 0},
    {ID_MASS_WINKEL, 4, 3, -1, -1, 0},
    {ID_MASS_FREI, 1, 4, IDB_POPUP_33524, ID_MASS_FREI, IDB_POPUP_33524_DISABLED},
    {ID_MASS_PUNKT_PUNKT, 1, 5, IDB_POPUP_33525, ID_MASS_FREI, IDB_POPUP_33525_DISABLED},
    {ID_MASS_PUNKT_SCHNITTPUNKT, 1, 6, IDB_POPUP_33526, ID_MASS_FREI, IDB_POPUP_33526_DISABLED},
    {ID_MASS_SCHNITTPUNKTE, 1, 7, IDB_POPUP_33527, ID_MASS_FREI, IDB_POPUP_33527_DISABLED},
    {ID_MASS_PUNKT_KANTE, 1, 8, IDB_POPUP_33528, ID_MASS_FREI, IDB_POPUP_33528_DISABLED},
    {ID_MASS_SCHNITTPUNKT_KANTE, 1, 9, IDB_POPUP_33559, ID_MASS_FREI, IDB_POPUP_33559_DISABLED},
    kEndOfTable,
};

// Eight of the ten entries belong to switching groups and have their pop-up pictures moved;
// ID_BENUTZERTEXT_NEU and ID_MASS_WINKEL stand alone and keep -1 and 0. Switching members need a
// strip picture besides the pop-up one, because SetCommand can put any of them on the bar.
constexpr auto kPopup59395Large = WithLargePictures(kPopup59395);

// 3D-Toolbox, standard mode.
constexpr ToolButtonEntry kStandard59397[] = {
    {ID_3D_DACHMAKRO, 0, 0, -1, -1, 0},
    {ID_3D_GAUPENMAKRO, 0, 1, -1, -1, 0},
    {ID_3D_HOLZMAKROS, 0, 2, -1, -1, 0},
    {ID_ROOF_DESIGN_CHANGE, 0, 3, -1, -1, 0},
    kEndOfTable,
};

// Timber processing, standard mode.
constexpr ToolButtonEntry kStandard59398[] = {
    {ID_HE_STOSS_GERADE, 0, 0, -1, -1, 0},
    {ID_HE_STOSS_WINKEL, 0, 1, -1, -1, 0},
    {ID_HE_BLATT, 4, 2, -1, -1, 0},
    {ID_HE_TRIMMEN_CURSOR, 0, 3, -1, -1, 0},
    {ID_HE_TRIMMEN_KANTE, 0, 4, -1, -1, 0},
    {ID_HE_TRIMMEN_HOLZ, 4, 5, -1, -1, 0},
    {ID_HE_STOSSEN_GERADE, 0, 6, -1, -1, 0},
    {ID_HE_STOSSEN_HAKEN, 0, 7, -1, -1, 0},
    {ID_HE_STOSSEN_HAKENBLATT, 0, 8, -1, -1, 0},
    {ID_HE_STOSSEN_STUMPF, 4, 9, -1, -1, 0},
    {ID_HE_ZAPFEN, 0, 10, -1, -1, 0},
    kEndOfTable,
};

// Positioning, standard mode.
constexpr ToolButtonEntry kStandard59399[] = {
    {ID_FANG_AUS, 0, 0, -1, -1, 0},          {ID_FANG_PUNKT, 0, 1, -1, -1, 0},
    {ID_FANG_MITTE, 0, 2, -1, -1, 0},        {ID_FANG_KANTE, 0, 3, -1, -1, 0},
    {ID_FANG_SCHNITTPUNKT, 0, 4, -1, -1, 0}, {ID_FANG_TANGENTE, 0, 5, -1, -1, 0},
    {ID_FANG_LOT, 0, 6, -1, -1, 0},          {ID_FANG_RASTER, 4, 7, -1, -1, 0},
    {ID_RASTER_AUS, 0, 8, -1, -1, 0},        {ID_RASTER_LINIEN, 0, 9, -1, -1, 0},
    {ID_RASTER_PUNKTE, 4, 10, -1, -1, 0},    {ID_RASTER_URSPRUNG, 0, 11, -1, -1, 0},
    {ID_RASTER_ABSTAND, 0, 12, -1, -1, 0},   {ID_RASTER_VERDOPPELN, 0, 13, -1, -1, 0},
    {ID_RASTER_HALBIEREN, 0, 14, -1, -1, 0}, kEndOfTable,
};

// Positioning, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59399[] = {
    {ID_FANG_AUS, 0, 0, -1, -1, 0},
    {ID_FANG_PUNKT, 0, 1, -1, -1, 0},
    {ID_FANG_MITTE, 0, 2, -1, -1, 0},
    {ID_FANG_KANTE, 0, 3, -1, -1, 0},
    {ID_FANG_SCHNITTPUNKT, 0, 4, -1, -1, 0},
    {ID_FANG_TANGENTE, 0, 5, -1, -1, 0},
    {ID_FANG_LOT, 0, 6, -1, -1, 0},
    {ID_FANG_RASTER, 4, 7, -1, -1, 0},
    {ID_LEISTE_RASTER, 2, 15, -1, ID_LEISTE_RASTER, 0},
    {ID_RASTER_AUS, 0, -1, IDB_POPUP_20072, ID_LEISTE_RASTER, IDB_POPUP_20072_DISABLED},
    {ID_RASTER_LINIEN, 0, -1, IDB_POPUP_20073, ID_LEISTE_RASTER, IDB_POPUP_20073_DISABLED},
    {ID_RASTER_PUNKTE, 0, -1, IDB_POPUP_20074, ID_LEISTE_RASTER, IDB_POPUP_20074_DISABLED},
    {ID_RASTER_URSPRUNG, 8, -1, IDB_POPUP_20038, ID_LEISTE_RASTER, IDB_POPUP_20038_DISABLED},
    {ID_RASTER_ABSTAND, 0, -1, IDB_POPUP_20039, ID_LEISTE_RASTER, IDB_POPUP_20039_DISABLED},
    {ID_RASTER_VERDOPPELN, 0, -1, IDB_POPUP_20076, ID_LEISTE_RASTER, IDB_POPUP_20076_DISABLED},
    {ID_RASTER_HALBIEREN, 0, -1, IDB_POPUP_20075, ID_LEISTE_RASTER, IDB_POPUP_20075_DISABLED},
    kEndOfTable,
};

// The standard table's fifteen buttons become nine here: eight that stand alone and the head
// ID_LEISTE_RASTER, whose strip picture 15 follows the standard 0 to 14. Its seven members fill
// two pop-up rows, three and four buttons long, since ID_RASTER_URSPRUNG carries flag 8.
constexpr auto kPopup59399Large = WithLargePictures(kPopup59399);

// Navigation, standard mode.
constexpr ToolButtonEntry kStandard59400[] = {
    {ID_EDIT_TIMBER_FRAMING, 0, 0, -1, -1, 0},
    {ID_EDIT_ARCHITECTURE, 0, 1, -1, -1, 0},
    {ID_EDIT_CAM, 4, 2, -1, -1, 0},
    {ID_EDIT_DORMER, 0, 3, -1, -1, 0},
    {ID_EDIT_CHIMNEY, 0, 4, -1, -1, 0},
    {ID_EDIT_WINDOWS_DOORS, 0, 5, -1, -1, 0},
    {ID_EDIT_LATHS, 4, 6, -1, -1, 0},
    {ID_EDIT_EAVES, 0, 7, -1, -1, 0},
    {ID_EDIT_WALL_PLANE, 4, 8, -1, -1, 0},
    {ID_EDIT_STATICS, 0, 9, -1, -1, 0},
    {ID_WENKAL, 0, 10, -1, -1, 0},
    {ID_EDIT_QUANTITIES, 0, 11, -1, -1, 0},
    kEndOfTable,
};

// Architecture, standard mode.
constexpr ToolButtonEntry kStandard59401[] = {
    {ID_ARCH_GRUNDRISS, 4, 0, -1, -1, 0},
    {ID_ARCH_SYMBOLE, 0, 1, -1, -1, 0},
    {ID_ARCH_TREPPE, 0, 2, -1, -1, 0},
    {ID_ARCH_SCHNITT, 0, 3, -1, -1, 0},
    {ID_ARCH_WOHNFLAECHE, 0, 4, -1, -1, 0},
    {ID_ARCH_GRUNDSTUECK, 4, 5, -1, -1, 0},
    {ID_ARCH_ABFLUSS, 0, 6, -1, -1, 0},
    {ID_ARCH_DN50, 0, 7, -1, -1, 0},
    {ID_ARCH_DN70, 0, 8, -1, -1, 0},
    {ID_ARCH_DN100, 4, 9, -1, -1, 0},
    {ID_ARCH_SCHRAFFUR_TAUSCHEN, 4, 10, -1, -1, 0},
    {ID_ARCH_MASSE_ZEIGEN, 0, 11, -1, -1, 0},
    kEndOfTable,
};

// Wall with measures, standard mode.
constexpr ToolButtonEntry kStandard59402[] = {
    {ID_WAND_MATERIALLISTE, 0, 0, -1, -1, 0},     {ID_WAND_MATERIALLISTE_TEXT, 4, 1, -1, -1, 0},
    {ID_WAND_DRUCKEN_GEWAEHLTE, 0, 2, -1, -1, 0}, {ID_WAND_DRUCKEN_GESCHOSSE, 0, 3, -1, -1, 0},
    {ID_WAND_DRUCKEN_ALLE, 0, 4, -1, -1, 0},      kEndOfTable,
};

// CAD-tools, standard mode.
constexpr ToolButtonEntry kStandard59403[] = {
    {ID_TEXT_NEU, 0, 0, -1, -1, 0},
    {ID_BLATT_HOEHENKOTE, 0, 1, -1, -1, 0},
    {ID_MASS_WINKEL, 0, 2, -1, -1, 0},
    {ID_MASS_EINGABE, 0, 3, -1, -1, 0},
    {ID_MESSEN_POSITIONIERUNG, 4, 4, -1, -1, 0},
    {ID_CAD_LINIE_NEU, 0, 5, -1, -1, 0},
    {ID_CAD_POLYGON_NEU, 0, 6, -1, -1, 0},
    {ID_CAD_SCHLIESSEN, 0, 7, -1, -1, 0},
    {ID_CAD_AUFLOESEN, 0, 8, -1, -1, 0},
    {ID_CAD_RECHTECK_NEU, 0, 9, -1, -1, 0},
    {ID_CAD_KREIS_NEU, 0, 10, -1, -1, 0},
    {ID_CAD_BOGEN_NEU, 4, 11, -1, -1, 0},
    {ID_CAD_STUTZEN, 0, 12, -1, -1, 0},
    {ID_CAD_VERLAENGERN, 0, 13, -1, -1, 0},
    {ID_CAD_SPIEGELN_AN_KANTE, 0, 14, -1, -1, 0},
    kEndOfTable,
};

// CAD-tools, popup mode, small symbols.
constexpr ToolButtonEntry kPopup59403[] = {
    {ID_TEXT_NEU, 5, 0, IDB_POPUP_20115, ID_TEXT_NEU, IDB_POPUP_20115_DISABLED},
    {ID_BLATT_HOEHENKOTE, 1, 1, IDB_POPUP_20171, ID_TEXT_NEU, IDB_POPUP_20171_DISABLED},
    {ID_MASS_WINKEL, 1, 2, IDB_POPUP_33558, ID_TEXT_NEU, IDB_POPUP_33558_DISABLED},
    {ID_MASS_EINGABE, 1, 3, IDB_POPUP_20117, ID_TEXT_NEU, IDB_POPUP_20117_DISABLED},
    {ID_MESSEN_POSITIONIERUNG, 1, 4, IDB_POPUP_20118, ID_TEXT_NEU, IDB_POPUP_20118_DISABLED},
    {ID_CAD_LINIE_NEU, 1, 5, IDB_POPUP_20078, ID_CAD_LINIE_NEU, IDB_POPUP_20078_DISABLED},
    {ID_CAD_POLYGON_NEU, 1, 6, IDB_POPUP_20089, ID_CAD_LINIE_NEU, IDB_POPUP_20089_DISABLED},
    {ID_CAD_SCHLIESSEN, 1, 7, IDB_POPUP_20172, ID_CAD_LINIE_NEU, IDB_POPUP_20172_DISABLED},
    {ID_CAD_AUFLOESEN, 1, 8, IDB_POPUP_20173, ID_CAD_LINIE_NEU, IDB_POPUP_20173_DISABLED},
    {ID_CAD_RECHTECK_NEU, 0, 9, -1, ID_CAD_RECHTECK_NEU, 0},
    {ID_CAD_KREIS_NEU, 0, 10, -1, ID_CAD_KREIS_NEU, 0},
    {ID_CAD_BOGEN_NEU, 4, 11, -1, ID_CAD_BOGEN_NEU, 0},
    {ID_CAD_STUTZEN, 1, 12, IDB_POPUP_20168, ID_CAD_STUTZEN, IDB_POPUP_20168_DISABLED},
    {ID_CAD_VERLAENGERN, 1, 13, IDB_POPUP_20169, ID_CAD_STUTZEN, IDB_POPUP_20169_DISABLED},
    {ID_CAD_SPIEGELN_AN_KANTE, 1, 14, IDB_POPUP_20175, ID_CAD_STUTZEN, IDB_POPUP_20175_DISABLED},
    kEndOfTable,
};

// Twelve of the fifteen entries have pop-up pictures to move. ID_CAD_RECHTECK_NEU,
// ID_CAD_KREIS_NEU and ID_CAD_BOGEN_NEU each form a group of one without the switching flag, so
// they stand on the bar and resting the mouse on them starts no pop-up timer. Six buttons are
// shown in all. A separator flag counts only on a shown entry, which is why ID_TEXT_NEU has flags
// 5 here while in the standard table ID_MESSEN_POSITIONIERUNG carries the 4.
constexpr auto kPopup59403Large = WithLargePictures(kPopup59403);

// One bar's row in kBars. The table depends on both mode and size, the strip on the size alone.
struct ToolBarTables
{
    // Matched against the control id of the tool bar's window, which SetMode passes in.
    UINT nBarID;
    // Serves both symbol sizes, since its entries have no pop-up pictures that could differ.
    const ToolButtonEntry* pStandard;
    // The pop-up mode's tables, whose pop-up pictures differ by size; the standard table where the
    // pop-up mode changes nothing.
    const ToolButtonEntry* pPopupSmall;
    const ToolButtonEntry* pPopupLarge;
    // Cut by the tool bar into pictures of 16 by 15 pixels; the large strip is cut into 26 by 25.
    UINT nSmallBitmap;
    UINT nLargeBitmap;
};

// Four bars have pop-up tables of their own: general, measure, positioning and CAD. The other five
// repeat the standard table in all three places, so switching the pop-up mode alone yields the
// same pointer and strip and BuildButtons leaves such a bar as it is. A computed large table is a
// std::array and is entered through data().
constexpr ToolBarTables kBars[] = {
    {ID_TOOLBAR_GENERAL, kStandard59394, kPopup59394, kPopup59394Large.data(), IDB_TOOLBAR_GENERAL,
     IDB_TOOLBAR_GENERAL_LARGE},
    {ID_TOOLBAR_MEASURE, kStandard59395, kPopup59395, kPopup59395Large.data(), IDB_TOOLBAR_MEASURE,
     IDB_TOOLBAR_MEASURE_LARGE},
    {ID_TOOLBAR_3D, kStandard59397, kStandard59397, kStandard59397, IDB_TOOLBAR_3D, IDB_TOOLBAR_3D_LARGE},
    {ID_TOOLBAR_TIMBER, kStandard59398, kStandard59398, kStandard59398, IDB_TOOLBAR_TIMBER,
     IDB_TOOLBAR_TIMBER_LARGE},
    {ID_TOOLBAR_POSITIONING, kStandard59399, kPopup59399, kPopup59399Large.data(), IDB_TOOLBAR_POSITIONING,
     IDB_TOOLBAR_POSITIONING_LARGE},
    {ID_TOOLBAR_NAVIGATION, kStandard59400, kStandard59400, kStandard59400, IDB_TOOLBAR_NAVIGATION,
     IDB_TOOLBAR_NAVIGATION_LARGE},
    {ID_TOOLBAR_ARCHITECTURE, kStandard59401, kStandard59401, kStandard59401, IDB_TOOLBAR_ARCHITECTURE,
     IDB_TOOLBAR_ARCHITECTURE_LARGE},
    {ID_TOOLBAR_WALL, kStandard59402, kStandard59402, kStandard59402, IDB_TOOLBAR_WALL,
     IDB_TOOLBAR_WALL_LARGE},
    {ID_TOOLBAR_CAD, kStandard59403, kPopup59403, kPopup59403Large.data(), IDB_TOOLBAR_CAD,
     IDB_TOOLBAR_CAD_LARGE},
};
} // namespace

// Both results are written only when the bar is found; on false they keep what the caller put in.
// SetMode therefore starts them at null and 0 and uses them only on success.
bool FindToolTable(UINT nBarID, bool bPopupMode, bool bLargeSymbols, const ToolButtonEntry*& pTable,
                   UINT& nBitmapID)
{
    for (const ToolBarTables& bar : kBars)
        if (bar.nBarID == nBarID)
        {
            // The size matters only in pop-up mode. The measure bar gives kStandard59395 for
            // either size with the mode off, and with it on kPopup59395 for small and
            // kPopup59395Large for large symbols.
            pTable = !bPopupMode ? bar.pStandard : bLargeSymbols ? bar.pPopupLarge : bar.pPopupSmall;
            // Chosen by size in both modes, so a standard bar changes its strip although its table
            // stays the same.
            nBitmapID = bLargeSymbols ? bar.nLargeBitmap : bar.nSmallBitmap;
            return true;
        }
    return false;
}

// The index must lie before the closing entry, as it does in BuildButtons, which tests each entry
// in turn. The answer depends on table order: moving another member to the front of a switching
// group changes the button the bar starts with.
bool IsShownOnBar(const ToolButtonEntry* pTable, int nIndex)
{
    const ToolButtonEntry& entry = pTable[nIndex];
    // Entries outside groups all share the value -1, so they have to be let through before the
    // search below; otherwise they would count as one group and only the first would be shown.
    // Heads pass here whatever their place in the group.
    if (entry.nGroup == -1 || (entry.nFlags & kToolGroupHead))
        return true;
    // Only earlier entries are searched, so the first member of a group finds none and is shown.
    // In kPopup59395 ID_MASS_FREI at index 4 finds no earlier entry of its group, while
    // ID_MASS_PUNKT_PUNKT at index 5 meets it and is hidden. Members of a headed group are hidden
    // by the head, so the head has to come before them in the table.
    for (int i = 0; i < nIndex; ++i)
        if (pTable[i].nGroup == entry.nGroup)
            return false;
    return true;
}
