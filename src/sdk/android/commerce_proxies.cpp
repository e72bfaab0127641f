/*
 * Turns the outcomes of payments, subscriptions, order queries and product queries into
 * dictionaries or JSON text, and hands them to the caller's action. Purchases and subscriptions
 * share PaymentProxy, which fills the order fields through PutOrder; the subscription entry point
 * only adds a step that makes JSON of the dictionary. The handlers capture their action and
 * request values by copy, because the SDK calls them after the making function has returned.
 */
#include "platform/java/java_bean.h"
#include "sdk/android/proxy_support.h"

namespace zib::sdk::proxy {
namespace {

using namespace kiln;
using namespace detail;
namespace Names = AndroidClassName;

/// The SDK's code for a payment that is still pending.
constexpr int32_t kPending = 10012;

/// "aid", "orderNum", "price", "currency" and "productID" from the bundle, or empty values without one.
void PutOrder(const StatusDictionary& result, const JavaObject& bundle, bool isSubscription) {
    // Tests the bundle on each read, so a payment without one still yields every key, with empty
    // text as its value.
    const auto text = [&](const char* key) {
        return bundle ? ToValue(bundle.Call<Text>("getString", key)) : Value("");
    };
    result.Set("aid", text("aid"));
    result.Set("orderNum", text("sdk_order_id"));
    // The two kinds differ in key and type: a subscription's price is the text "store_price", a
    // purchase's is the long "price". The fallback keeps to that, text "0" for the one and the
    // number 0 for the other, so a reader meets the same type with or without a bundle.
    if (isSubscription) {
        result.Set("price", bundle ? text("store_price") : Value("0"));
    } else {
        result.Set("price", bundle ? Value(bundle.Call<int64_t>("getLong", "price")) : Value(int32_t{0}));
    }
    result.Set("currency", text("price_currency_code"));
    result.Set("productID", text("channel_product_id"));
}

// The flag isSubscription only steers how PutOrder reads the price. The text extInfo serves the
// failure handler alone, since a success takes the extension text from the bundle's
// "game_ext_info".
JavaObject PaymentProxy(StatusAction action, bool restore, Text extInfo, bool isSubscription) {
    return JavaProxy(Names::SdkPaymentCallback)
        .On("onPaymentSuccess",
            [action, restore, isSubscription](const JavaObject& bundle) {
                if (!action) return;
                const StatusDictionary result = NewStatus(true, kSuccessCode, "success");
                result.Set("restore", restore);
                result.Set("pending", false);
                PutOrder(result, bundle, isSubscription);
                result.Set("extInfo", bundle ? ToValue(bundle.Call<Text>("getString", "game_ext_info")) : Value(""));
                action(result);
            })
        .On("onPaymentFailure",
            [action, restore, extInfo, isSubscription](const JavaObject& bundle, int32_t code, const Text& msg) {
                if (!action) return;
                const StatusDictionary result = NewDictionary();
                result.Set("success", false);
                result.Set("restore", restore);
                // Compares the SDK's own code, before it is translated for "code" below. With
                // 10012 the result has success false and pending true, so a reader has to look at
                // pending before it treats the order as failed.
                result.Set("pending", code == kPending);
                result.Set("msg", ToValue(msg));
                // The request's, not the bundle's.
                result.Set("extInfo", ToValue(extInfo));
                result.Set("code", Codes::TransPaymentFailedCode(code));
                PutOrder(result, bundle, isSubscription);
                action(result);
            })
        .Make();
}

/// What the SDK says of the last order.
struct LastOrder {
    Text productId;
    int32_t goodsId = 0;
    int32_t status = 0;
    Text orderNum;

    // An order without a status object gets 0, the same number that the query reports when there
    // is no order at all.
    static int32_t CodeOf(const JavaObject& status) { return status ? status.Call<int32_t>("getOrderStatusCode") : 0; }

    static LastOrder Read(const JavaObject& order) {
        // The mapping is built on the first read and then reused. C++ guards the initialization of
        // a local static, so two SDK threads may arrive here at once.
        static const auto bean = JavaBean<LastOrder>()
                                     .Get("getSdkOrderStatus", &LastOrder::status, &CodeOf)
                                     .Get("getChannelProductId", &LastOrder::productId)
                                     .Get("getGoodsId", &LastOrder::goodsId)
                                     .Get("getSdkOrderId", &LastOrder::orderNum);
        return bean.Read(order);
    }
};

}  // namespace

JavaObject SdkPaymentCallback(StatusAction action, bool restore, Text extInfo) {
    // A restore belongs to no single purchase request, so its failures carry an empty extension
    // text whatever the caller passed.
    return PaymentProxy(std::move(action), restore, restore ? Text("") : std::move(extInfo), false);
}

JavaObject SdkSubPaymentCallback(JsonAction action, Text extInfo) {
    StatusAction asJson;
    // Wrapped only when there is an action. A wrapper around an empty one would itself count as
    // present, pass the test in PaymentProxy and then call nothing.
    if (action) asJson = [action](const StatusDictionary& result) { action(RecordToJson(result)); };
    return PaymentProxy(std::move(asJson), false, std::move(extInfo), true);
}

JavaObject OnQueryLastOrderCallback(StatusAction action, int32_t goodsId) {
    // Gives both outcomes the same keys. For goods id 7 and a success without an order, the result
    // has success true, productID "", goodsID 7, orderStatus 0 and orderNum "". It calls the
    // action untested, so the handlers below test it first.
    const auto answer = [action, goodsId](bool success, const Text& msg, const JavaObject& order) {
        const StatusDictionary result = NewDictionary();
        result.Set("success", success);
        result.Set("msg", ToValue(msg));
        if (order) {
            const LastOrder last = LastOrder::Read(order);
            result.Set("productID", ToValue(last.productId));
            result.Set("goodsID", last.goodsId);
            result.Set("orderStatus", last.status);
            result.Set("orderNum", ToValue(last.orderNum));
        } else {
            result.Set("productID", "");
            result.Set("goodsID", goodsId);
            result.Set("orderStatus", 0);
            result.Set("orderNum", "");
        }
        action(result);
    };
    return JavaProxy(Names::OnSdkCallback)
        .On("onSuccess",
            [action, answer](const JavaObject& order) {
                ZephDebug::Log("OnQueryLastOrderCallback success");
                if (action) answer(true, "success", order);
            })
        .On("onFailed",
            [action, answer](int32_t code, const Text& msg) {
                LogFailure("OnQueryLastOrderCallback failed, code = ", code, msg);
                if (action) answer(false, msg, {});
            })
        .Make();
}

JavaObject OnQueryProductInfoCallback(JsonAction action) {
    return JavaProxy(Names::OnQueryProductInfoCallback)
        .On("onSuccess",
            [action](const JavaObject& products) {
                // A missing list still goes through toJsonArray, as a null that carries its Java
                // type, because a bare null would not tell which parameter type is meant.
                const JavaValue list = products ? JavaValue(products) : JavaValue::Null("java.util.List");
                const std::string json =
                    JavaClass("com.hovarin.kvsdk.bean.ProductInfo").CallStatic<std::string>("toJsonArray", list);
                ZephDebug::Log("查询结果：" + json);
                Give(action, json);
            })
        .On("onFailure",
            [action](int32_t, const Text& msg) {
                ZephDebug::Log("安卓-查询商品失败：" + msg.value_or(""));
                // The action sees a failure as empty text; the message goes to the log only, and
                // the code is dropped.
                Give(action, std::string());
            })
        .Make();
}

JavaObject OnQuerySubProductInfoCallback(TextAction action) {
    // This interface has one method for every outcome, so the text is passed on as it comes, null
    // included.
    return JavaProxy(Names::OnSdkSingleCallback)
        .On("onCallback", [action](const Text& products) { Give(action, products); })
        .Make();
}

}  // namespace zib::sdk::proxy
