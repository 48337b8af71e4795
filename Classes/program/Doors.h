// The doors the screens leave through (shell/SceneDoors.h, shell/ShopDoor.h), fitted with the
// scenes and the shop, and the level selection with the battlefield's check of a level. Every program that
// shows screens fits them once before the first one.
#pragma once

void fitDoors();
