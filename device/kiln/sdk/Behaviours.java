package kiln.sdk;

import com.hovarin.kvsdk.bean.ZephUser;
import com.hovarin.kvsdk.callback.OnGetUserInfoCallback;
import com.hovarin.kvsdk.callback.SdkInitCallback;
import com.hovarin.kvsdk.callback.SdkLoginCallback;
import com.hovarin.kvsdk.callback.SdkPaymentCallback;
import java.util.HashMap;
import java.util.Map;
import kiln.device.Host;

/**
 * What the SDK stand-ins do of their own, as a desktop development SDK would: init succeeds, login is a local guest,
 * and nothing pretends to be a real account, payment or server. Settings "sdk.*" and tests' scripts change it.
 */
final class Behaviours {
    private static final String MANAGER = "com.hovarin.kvsdk.ZephSdkApiManager.";
    private static final Map<String, StandIn.Answer> BY_METHOD = new HashMap<>();
    private static final int PAYMENT_UNAVAILABLE = 10027;

    private static volatile String gameId = "0";
    private static volatile ZephUser user;

    static {
        BY_METHOD.put(MANAGER + "init", arguments -> {
            gameId = (String) arguments[1];
            SdkInitCallback callback = (SdkInitCallback) arguments[3];
            StandIn.later(callback::onSuccess);
            return null;
        });
        BY_METHOD.put(MANAGER + "login", arguments -> {
            SdkLoginCallback callback = (SdkLoginCallback) arguments[arguments.length - 1];
            ZephUser guest = guest();
            StandIn.later(() -> callback.onSuccess(guest));
            return null;
        });
        BY_METHOD.put(MANAGER + "getUserInfo", arguments -> {
            if (arguments.length == 0) return user;
            OnGetUserInfoCallback callback = (OnGetUserInfoCallback) arguments[0];
            ZephUser current = user;
            StandIn.later(() -> {
                if (current != null) {
                    callback.onSuccess(current, new HashMap<>());
                } else {
                    callback.onFailed(10011, "not logged in");
                }
            });
            return null;
        });
        // There is no store here: a purchase is refused as unavailable, unless a test scripts it.
        BY_METHOD.put(MANAGER + "pay", arguments -> {
            SdkPaymentCallback callback = (SdkPaymentCallback) arguments[1];
            StandIn.later(() -> callback.onPaymentFailure(null, PAYMENT_UNAVAILABLE, "payment is unavailable here"));
            return null;
        });
        BY_METHOD.put(MANAGER + "getLawRegion", arguments -> Integer.parseInt(Host.setting("sdk.lawRegion", "0")));
        BY_METHOD.put(MANAGER + "isCmpOpen", arguments -> Boolean.parseBoolean(Host.setting("sdk.cmpOpen", "false")));
        BY_METHOD.put(MANAGER + "getGameId", arguments -> parseOrZero(gameId));
    }

    private Behaviours() {}

    static StandIn.Answer of(String method) {
        StandIn.Answer answer = BY_METHOD.get(method);
        return answer != null ? answer : AdBehaviours.of(method);
    }

    private static synchronized ZephUser guest() {
        if (user == null) {
            ZephUser made = new ZephUser();
            made.put("getAccountId", "guest-" + Host.setting("sdk.guestId", "1"))
                    .put("getUserName", "Guest")
                    .put("getLoginChannel", 0)
                    .put("getPrivacyInfo", "");
            user = made;
        }
        return user;
    }

    private static int parseOrZero(String text) {
        try {
            return Integer.parseInt(text);
        } catch (NumberFormatException notANumber) {
            return 0;
        }
    }
}
