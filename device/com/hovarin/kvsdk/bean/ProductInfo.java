package com.hovarin.kvsdk.bean;

import java.util.ArrayList;
import java.util.List;
import kiln.sdk.Bean;
import org.json.JSONObject;

/** Stands in for the SDK's product of the store: what a test put, written as JSON under the getters' names. */
public final class ProductInfo extends Bean {
    /** The products as a JSON array of objects. */
    public static String toJsonArray(List<ProductInfo> products) {
        List<String> objects = new ArrayList<>();
        if (products != null) {
            for (ProductInfo product : products) objects.add(new JSONObject(product.values()).toString());
        }
        return "[" + String.join(",", objects) + "]";
    }
}
