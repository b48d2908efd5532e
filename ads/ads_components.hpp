#pragma once

// Registers the ad layer's component types with the data registry, so that scenes can
// place an AdsManager and bind its requests to events. Call once at start-up, before any
// scene is loaded; calling it again is harmless.
void RegisterAdsComponents();
