#pragma once

#include <string>
#include <string_view>
#include <vector>

// The ad service of the free edition, as the game talks to it: start it with the application's
// identifier, add one banner of the banner unit and move, show or hide it, load a full-screen ad,
// ask whether it is ready and show it, and collect the service's reports, which arrive later than
// the call that caused them (the front end's persistent object polls them once a frame).
//
// No ad network can be reached from here, so the service behaves as a real one does offline:
// every load reports that no ad was filled, nothing is ever shown, and the game goes on.
//
//   ads::ad_service().start(ads::ad_application_id());
//   ads::ad_service().banner_add(ads::ad_banner_unit_id());
//   for (const ads::AdReport& r : ads::ad_service().take_reports()) ...
namespace ads {

// The identifiers of the ad account, settings of the build (QUORLAN_AD_APP_ID,
// QUORLAN_AD_BANNER_ID), never literals in the code.
std::string_view ad_application_id();
std::string_view ad_banner_unit_id();

enum class ReportKind { banner_loaded, banner_failed, interstitial_loaded, interstitial_failed };

struct AdReport {
    ReportKind kind;
    int width = 0, height = 0;  // the banner's size, for banner_loaded
};

class AdService {
public:
    // The service is the platform's, started once per process: a second start, or one without an
    // identifier, does nothing and returns false.
    bool start(std::string_view application_id);
    bool started() const { return started_; }

    // There is one banner: adding it again, before the service has started or without a unit,
    // does nothing and returns false. A new banner starts hidden at (0, 0) and begins to load.
    bool banner_add(std::string_view unit_id);
    bool banner_exists() const { return banner_exists_; }
    // Banners added over the process's life (so a test can see that none is added twice).
    int banners_added() const { return banners_added_; }
    void banner_move(int x, int y);
    // Asks for the banner to show; it is on screen only once an ad has filled it.
    void banner_show();
    void banner_hide();
    bool banner_visible() const { return banner_wanted_ && banner_filled_; }
    int banner_x() const { return banner_x_; }
    int banner_y() const { return banner_y_; }

    void interstitial_load();
    bool interstitial_ready() const { return interstitial_ready_; }
    // False when no ad is ready to show.
    bool interstitial_show();

    // Reports made since the last call, oldest first. A report is never handed back by the call
    // that caused it.
    std::vector<AdReport> take_reports();

private:
    bool started_ = false;
    bool banner_exists_ = false;
    bool banner_wanted_ = false;
    bool banner_filled_ = false;  // never, offline
    int banners_added_ = 0;
    int banner_x_ = 0, banner_y_ = 0;
    bool interstitial_ready_ = false;
    std::vector<AdReport> pending_;
};

AdService& ad_service();
// A fresh, unstarted service (tests).
void reset_ad_service();

}  // namespace ads
