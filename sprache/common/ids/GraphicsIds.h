// Resource ids of the graphic objects: the pop-up menu of an angle dimension and its commands.
#pragma once

#define IDR_WINKEL_PROPERTY 5707
#define ID_WINKEL_VERSCHIEBEN 20082
#define ID_WINKEL_LOESCHEN 33579
