package kiln.sdk;

import com.hovarin.ad.bean.AdData;
import com.hovarin.ad.bean.AdError;
import com.hovarin.ad.bean.InitResult;
import com.hovarin.ad.listener.OnAdListener;
import com.hovarin.ad.listener.OnInterstitialAdListener;
import com.hovarin.ad.listener.OnRewardedAdLoadListener;
import com.hovarin.ad.listener.OnRewardedAdShowListener;
import com.hovarin.ad.listener.OnSdkInitCompleteListener;
import com.hovarin.ad.listener.OnShowConsentResultListener;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * What the ad SDK's stand-in does of its own: init completes, and there are no ads. Every load and show fails through
 * its listener with {@link #NO_FILL}, no unit is ever loaded, and there is no consent form to show. Tests script the
 * rest, and fire the registered listeners themselves.
 */
final class AdBehaviours {
    static final int NO_FILL = 3;
    static final String NO_ADS = "there are no ads here";
    private static final String SDK = "com.hovarin.ad.HovarinAdSdk.";
    private static final Map<String, StandIn.Answer> BY_METHOD = new HashMap<>();

    private static volatile OnAdListener banner;
    private static volatile OnInterstitialAdListener interstitial;
    private static volatile OnRewardedAdLoadListener rewardedLoad;
    private static volatile OnRewardedAdShowListener rewardedShow;

    static {
        BY_METHOD.put(SDK + "setBannerAdListener", arguments -> {
            banner = (OnAdListener) arguments[0];
            return null;
        });
        BY_METHOD.put(SDK + "setInterstitialAdListener", arguments -> {
            interstitial = (OnInterstitialAdListener) arguments[0];
            return null;
        });
        BY_METHOD.put(SDK + "setRewardedAdLoadListener", arguments -> {
            rewardedLoad = (OnRewardedAdLoadListener) arguments[0];
            return null;
        });
        BY_METHOD.put(SDK + "setRewardedAdShowListener", arguments -> {
            rewardedShow = (OnRewardedAdShowListener) arguments[0];
            return null;
        });
        for (String init : new String[] {"init", "initMax", "initLevelPlay"}) {
            BY_METHOD.put(SDK + init, arguments -> {
                OnSdkInitCompleteListener listener = (OnSdkInitCompleteListener) arguments[2];
                InitResult result = new InitResult();
                result.put("getConditionGroup", "").put("getResultGroup", "");
                StandIn.later(() -> listener.onCompleted(result));
                return null;
            });
        }
        BY_METHOD.put(SDK + "loadInterstitialAd", arguments -> {
            OnInterstitialAdListener listener = interstitial;
            for (String id : ids(arguments[1])) {
                if (listener != null) StandIn.later(() -> listener.onAdFailedToLoad(ad(id), noFill()));
            }
            return null;
        });
        BY_METHOD.put(SDK + "loadRewardedAd", arguments -> {
            OnRewardedAdLoadListener listener = rewardedLoad;
            for (String id : ids(arguments[1])) {
                if (listener != null) StandIn.later(() -> listener.onRewardedAdFailedToLoaded(ad(id), noFill()));
            }
            return null;
        });
        BY_METHOD.put(SDK + "showInterstitialAd", arguments -> {
            OnInterstitialAdListener listener = interstitial;
            String id = (String) arguments[1];
            if (listener != null) StandIn.later(() -> listener.onAdFailedToShowFullScreenContent(ad(id), noFill()));
            return null;
        });
        BY_METHOD.put(SDK + "showRewardedAd", arguments -> {
            OnRewardedAdShowListener listener = rewardedShow;
            String id = (String) arguments[1];
            if (listener != null) StandIn.later(() -> listener.onAdFailedToShowFullScreenContent(ad(id), noFill()));
            return null;
        });
        BY_METHOD.put(SDK + "showBannerAd", arguments -> {
            OnAdListener listener = banner;
            String id = (String) arguments[1];
            if (listener != null) StandIn.later(() -> listener.onAdFailedToLoad(ad(id), noFill()));
            return null;
        });
        BY_METHOD.put(SDK + "getLoadedInterstitialAdList", arguments -> new ArrayList<String>());
        BY_METHOD.put(SDK + "getLoadedRewardedAdList", arguments -> new ArrayList<String>());
        BY_METHOD.put(SDK + "getStartUpConfig", arguments -> "");
        StandIn.Answer noForm = arguments -> {
            OnShowConsentResultListener listener = (OnShowConsentResultListener) arguments[arguments.length - 1];
            StandIn.later(() -> listener.onCompleted(false, NO_FILL, "there is no consent form here"));
            return null;
        };
        BY_METHOD.put(SDK + "requestConsentInfo", noForm);
        BY_METHOD.put(SDK + "representConsentForm", noForm);
    }

    private AdBehaviours() {}

    static StandIn.Answer of(String method) {
        return BY_METHOD.get(method);
    }

    private static List<String> ids(Object list) {
        List<String> ids = new ArrayList<>();
        if (list instanceof List<?> given) {
            for (Object id : given) ids.add(String.valueOf(id));
        }
        return ids;
    }

    private static AdData ad(String id) {
        AdData ad = new AdData();
        ad.put("getAdUnitId", id);
        return ad;
    }

    private static AdError noFill() {
        AdError error = new AdError();
        error.put("getCode", NO_FILL).put("getMessage", NO_ADS).put("getCurrentResponseInfo", "");
        return error;
    }
}
